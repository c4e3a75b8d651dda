#include "services/wifi/ManagerWifi.h"

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/platform/Device.h"

void ManagerWifi::Awake() {
    if (menuNoInternet)
        menuNoInternet->SetActive(false);
}

void ManagerWifi::Update() {
    // The device's answer is cached and cheap: asking every frame never waits on the network.
    if (rt::platform::Device::Reachability() == rt::platform::NetworkReachability::NotReachable)
        internetCounter += rt::Time::DeltaTime();
    else
        internetCounter = 0.0f;
    if (menuNoInternet)
        menuNoInternet->SetActive(internetCounter > SECONDS_BEFORE_PANEL);
}
