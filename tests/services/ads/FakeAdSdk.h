/*
 * Turns ad requests into lines of text in one shared list, so a test can compare a whole sequence,
 * order included, with a single check. It raises no event itself: the handlers it is given stay in
 * a public field, and the test calls them when it wants an answer. Readiness is also set by hand,
 * by putting a unit name into a set that a later show takes it out of. Tests clear the list
 * between steps to see just the calls that the next step causes.
 */
#pragma once

#include "services/adsdk/IAdSdk.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// An ad SDK that writes down every call and answers only when the test fires an event. Loads leave a unit
// pending until the test says how they ended (Loaded / LoadFailed).
class FakeAdSdk : public IAdSdk {
public:
    void SetSdkKey(const std::string& key) override { Note("key " + key); }
    void SetUserId(const std::string& userId) override { Note("user " + userId); }
    void SetHasUserConsent(bool consent) override { Note(consent ? "consent true" : "consent false"); }
    // Leaves no line in the list, so a start is recorded as four lines: key, user, consent and
    // init.
    void SetEvents(AdSdkEvents value) override { events = std::move(value); }
    void InitializeSdk(const std::vector<std::string>& units) override {
        std::string line = "init";
        for (const auto& unit : units)
            line += " " + unit;
        Note(line);
    }

    void CreateBanner(const std::string& unit, BannerPosition position) override {
        Note("create banner " + unit + (position == BannerPosition::BottomCenter ? " bottom" : " top"));
        banners.insert(unit);
    }
    // The colour goes into a map and not into the list, so exact comparisons of calls don't have
    // to mention it; tests read it by unit.
    void SetBannerBackgroundColor(const std::string& unit, rt::Color color) override {
        bannerColors[unit] = color;
    }
    void ShowBanner(const std::string& unit) override { Note("show banner " + unit); }
    void HideBanner(const std::string& unit) override {
        // Hiding leaves the unit in the set, so a destroy may follow. A hide without a create
        // throws and fails the test.
        if (!banners.contains(unit))
            throw std::runtime_error("no banner " + unit);
        Note("hide banner " + unit);
    }
    void DestroyBanner(const std::string& unit) override {
        // The erase returns 0 for a unit that was not created or is already destroyed, so a second
        // destroy throws.
        if (banners.erase(unit) == 0)
            throw std::runtime_error("no banner " + unit);
        Note("destroy banner " + unit);
    }

    void LoadInterstitial(const std::string& unit) override { Note("load inter " + unit); }
    // Both full-screen formats share this set, so their unit names must differ or one would make
    // the other ready.
    bool IsInterstitialReady(const std::string& unit) const override { return ready.contains(unit); }
    void ShowInterstitial(const std::string& unit) override {
        Note("show inter " + unit);
        // A shown ad is used up. The show is recorded even if the unit was not ready, which lets a
        // test catch a missing readiness check.
        ready.erase(unit);
    }
    void LoadRewardedAd(const std::string& unit) override { Note("load rewarded " + unit); }
    bool IsRewardedAdReady(const std::string& unit) const override { return ready.contains(unit); }
    void ShowRewardedAd(const std::string& unit) override {
        Note("show rewarded " + unit);
        ready.erase(unit);
    }

    void Note(const std::string& call) { calls.push_back(call); }
    // Compares whole lines: "load inter" does not count "load inter inter".
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
    bool Called(const std::string& call) const { return Count(call) > 0; }

    AdSdkEvents events;
    std::vector<std::string> calls;
    std::set<std::string> ready;
    std::set<std::string> banners;
    std::map<std::string, rt::Color> bannerColors;
};
