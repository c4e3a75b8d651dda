#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Vector2.h"
#include "services/adsdk/HouseAdCreative.h"

#include <functional>
#include <string>

namespace rt {
class GameObject;
class Text;
} // namespace rt

// A full-screen house ad over everything. An interstitial offers its close button after a few seconds; a rewarded
// ad counts down from the start, pays when the count reaches zero and can be closed at any time (early: no
// reward). While it shows, the game's time stands still, as it does behind an ad on a phone.
class HouseAdScreen : public rt::Component {
public:
    enum class Kind { Interstitial, Rewarded };

    static constexpr const char* INTERSTITIAL_NAME = "HouseAdInterstitial";
    static constexpr const char* REWARDED_NAME = "HouseAdRewarded";
    static constexpr const char* CLOSE_NAME = "HouseAdClose";
    static constexpr const char* COUNTDOWN_NAME = "HouseAdCountdown";
    static constexpr const char* CARD_NAME = "HouseAdCard";

    // Builds the screen (inactive) under `canvas`; the caller sets the callbacks and shows it.
    static HouseAdScreen* Build(rt::GameObject* canvas, Kind kind, const HouseAdCreative& creative, float seconds);

    Kind kind = Kind::Interstitial;
    float remaining = 0;
    bool rewardEarned = false;
    std::function<void()> onClicked;
    std::function<void()> onRewardEarned;
    // Once, when the player closes it.
    std::function<void()> onClosed;

    void Close();

    void OnEnable() override;
    void Update() override;

private:
    void ShowCountdown();
    void FitCard();

    rt::Ref<rt::GameObject> card;
    rt::Ref<rt::GameObject> closeButton;
    rt::Ref<rt::Text> countdown;
    rt::Vector2 fittedFor{};
    int shownSeconds = -1;
    bool closed = false;
};
