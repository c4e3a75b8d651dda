#pragma once

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "services/Settings.h"
#include "services/ads/CoffeeBreak.h"
#include "services/ads/ManagerAds.h"
#include "services/adsdk/AdSdk.h"
#include "services/loader/Loader.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/ads/FakeAdSdk.h"

// The ads manager's surroundings: the configuration with six distinct units, a recording ad SDK, the loader
// object with its app-resume panel (its start-up routine switched off), and the coffee-break screen.
class AdsFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ManagerSave::Unload();
        ManagerAds::ResetStatics();
        Loader::isAds = false;
        rt::Time::SetTimeScale(1);
        auto owned = std::make_unique<FakeAdSdk>();
        sdk = owned.get();
        AdSdk::ReplaceCurrent(std::move(owned));

        config = rt::GameObject::Create(Settings::OBJECT_NAME)->AddComponent<Settings>();
        config->adsSdkKey = "sdk-key";
        config->adsBANNER_ID = "banner";
        config->adsINTER_ID = "inter";
        config->adsRW_ID = "rewarded";
        config->adsBANNER_LIMIT_ID = "banner-limit";
        config->adsINTER_LIMIT_ID = "inter-limit";
        config->adsRW_LIMIT_ID = "rewarded-limit";

        rt::GameObject* parentBanner = rt::GameObject::Create(CoffeeBreak::BANNER_PARENT_NAME);
        for (const char* name : {"MenuLoading", "MenuCookie", "MenuAppResume", "MenuCoffeeBreak"})
            rt::GameObject::Create(name, parentBanner)->SetActive(false);
        appResume = parentBanner->Child(2);
        coffeeMenu = parentBanner->Child(3);
        rt::GameObject::Create(CoffeeBreak::OBJECT_NAME)->AddComponent<CoffeeBreak>();

        rt::GameObject* loaderObject = rt::GameObject::Create(Loader::OBJECT_NAME);
        loaderObject->SetActive(false);
        auto* loader = loaderObject->AddComponent<Loader>();
        loader->menuAppResume = appResume;
        loader->SetEnabled(false);
        loaderObject->SetActive(true);
    }

    void TearDown() override {
        ManagerAds::ResetStatics();
        AdSdk::ReplaceCurrent(nullptr);
        rt::Time::SetTimeScale(1);
        ServicesFixture::TearDown();
        ManagerSave::Unload();
    }

    // The manager started with consent and the SDK's start reported.
    void StartAds(bool consent = true) {
        ManagerAds::Init(consent);
        sdk->events.onSdkInitialized();
        sdk->calls.clear();
    }

    // The reward service answers: an ID is stored, and its pings are counted.
    void WithKestrel() {
        ManagerAds::isKestrelHook = [] { return true; };
        ManagerAds::callApiHook = [this] { ++pings; };
    }

    FakeAdSdk* sdk = nullptr;
    Settings* config = nullptr;
    rt::GameObject* appResume = nullptr;
    rt::GameObject* coffeeMenu = nullptr;
    int pings = 0;
};
