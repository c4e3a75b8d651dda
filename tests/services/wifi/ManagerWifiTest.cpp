/*
 * Checks when the no-internet panel appears and disappears by overriding the device's reachability
 * and stepping the engine's time. The override is global state, so the fixture clears it after
 * each test.
 */
#include "runtime/platform/Device.h"
#include "services/wifi/ManagerWifi.h"
#include "services/wifi/NoInternetPanel.h"
#include "tests/services/support/OutsideFixture.h"

namespace {

using rt::platform::Device;
using rt::platform::NetworkReachability;

class ManagerWifiTest : public OutsideFixture {
protected:
    void TearDown() override {
        Device::SetReachabilityOverride(std::nullopt);
        OutsideFixture::TearDown();
    }
    // A panel that does not exist counts as not shown, as does one under an inactive parent.
    bool PanelShown() const {
        rt::GameObject* panel = rt::GameObject::Find(NoInternetPanel::PANEL_NAME);
        return panel != nullptr && panel->ActiveInHierarchy();
    }
};

TEST_F(ManagerWifiTest, ThePanelComesAfterThreeSecondsWithoutNetworkAndGoesWithTheFirstFrameWithIt) {
    Device::SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    NoInternetPanel::Build();
    engine->StepFrames(1);
    EXPECT_FALSE(PanelShown());

    Device::SetReachabilityOverride(NetworkReachability::NotReachable);
    // The two steps stand on either side of the three-second limit: 2.95 s is short of it, and 0.1
    // s more makes 3.05 s.
    engine->StepSeconds(2.95);
    EXPECT_FALSE(PanelShown());
    engine->StepSeconds(0.1);
    EXPECT_TRUE(PanelShown());
    engine->StepSeconds(10);
    EXPECT_TRUE(PanelShown());

    Device::SetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    engine->StepFrames(1);
    EXPECT_FALSE(PanelShown());
    // A short loss starts the count again from nothing.
    Device::SetReachabilityOverride(NetworkReachability::NotReachable);
    engine->StepSeconds(2.0);
    Device::SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    engine->StepFrames(1);
    Device::SetReachabilityOverride(NetworkReachability::NotReachable);
    engine->StepSeconds(2.0);
    // The two losses add up to 4 s, past the limit, so a count that survived the single connected
    // frame would show the panel here.
    EXPECT_FALSE(PanelShown());
}

} // namespace
