/*
 * Builds and runs the full-screen house ad, as an interstitial or a rewarded ad. Build assembles
 * the objects and returns the screen inactive; once it is switched on, Update holds the game
 * still, fits the card and counts the seconds down. At zero an interstitial gets its close button,
 * while a rewarded ad reports the reward. Clicks, the reward and the closing leave through the
 * callbacks onClicked, onRewardEarned and onClosed, each of which may be empty.
 */
#include "services/adsdk/HouseAdScreen.h"

#include "runtime/Button.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Sprite.h"
#include "runtime/Text.h"
#include "runtime/Time.h"
#include "runtime/platform/Log.h"
#include "services/adsdk/HouseAdLook.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Look = HouseAdLook;

rt::GameObject* Box(const std::string& name, rt::GameObject* parent, rt::Vector2 size, rt::Vector2 offset) {
    rt::GameObject* box = rt::GameObject::Create(name, parent);
    box->Transform().SetSizeDelta(size);
    box->Transform().SetAnchoredPosition(offset);
    return box;
}

rt::Text* Label(const std::string& name, rt::GameObject* parent, const std::string& text, int size, rt::Color color,
                rt::Vector2 box, rt::Vector2 offset, rt::TextAnchor alignment = rt::TextAnchor::MiddleCenter,
                rt::Font font = rt::Font::Bold()) {
    auto* label = Box(name, parent, box, offset)->AddComponent<rt::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetFont(std::move(font));
    // The words let touches through, so a tap on them still reaches the button of the card
    // beneath.
    label->SetRaycastTarget(false);
    return label;
}

// Pinned to the top-left (left) or top-right corner of the screen.
rt::GameObject* Corner(const std::string& name, rt::GameObject* parent, rt::Vector2 size, bool left) {
    rt::GameObject* box = rt::GameObject::Create(name, parent);
    // Anchor and pivot share the same corner, so the offset is the gap to the screen's edges: with
    // an inset of 50, x is 50 on the left and -50 on the right, and y is -50 on both.
    const float x = left ? 0.0f : 1.0f;
    box->Transform().SetAnchors({x, 1}, {x, 1});
    box->Transform().SetPivot({x, 1});
    box->Transform().SetSizeDelta(size);
    box->Transform().SetAnchoredPosition({left ? Look::BAR_INSET : -Look::BAR_INSET, -Look::BAR_INSET});
    return box;
}

} // namespace

HouseAdScreen* HouseAdScreen::Build(rt::GameObject* canvas, Kind kind, const HouseAdCreative& creative,
                                    float seconds) {
    rt::GameObject* root = rt::GameObject::Create(kind == Kind::Rewarded ? REWARDED_NAME : INTERSTITIAL_NAME, canvas);
    // Inactive while it is put together, so OnEnable does not run before the card and the other
    // parts are set.
    root->SetActive(false);
    // Anchors at opposite corners with a size delta of zero stretch the root over the whole
    // canvas.
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    // The backdrop takes every touch, so nothing of the game below can be pressed.
    root->AddComponent<rt::Image>()->SetColor(Look::BACKDROP);

    auto* screen = root->AddComponent<HouseAdScreen>();
    screen->kind = kind;
    screen->remaining = seconds;

    rt::GameObject* card = Box(CARD_NAME, root, Look::CARD, {0, 0});
    card->AddComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(creative.cardPicture, Look::CARD));
    Label("HouseAdTitle", card, creative.title, Look::CARD_TITLE_SIZE, creative.titleColor, Look::CARD_TITLE_BOX,
          {0, Look::CARD_TITLE_Y});
    Label("HouseAdTagline", card, creative.tagline, Look::CARD_TAGLINE_SIZE, Look::TEXT_COLOR,
          Look::CARD_TAGLINE_BOX, {0, Look::CARD_TAGLINE_Y}, rt::TextAnchor::MiddleCenter, rt::Font::Default());
    Label("HouseAdAction", card, "PLAY FREE", Look::CARD_CTA_SIZE, Look::TEXT_COLOR, Look::CARD_CTA_BOX,
          {0, Look::CARD_CTA_OFFSET_Y});
    // onClicked is looked up at the click, not now, so it can be set after Build has returned.
    card->AddComponent<rt::Button>()->onClick.AddListener([screen] {
        if (screen->onClicked)
            screen->onClicked();
    });
    screen->card = card;

    rt::GameObject* badge = Corner("HouseAdBadge", root, Look::BADGE, true);
    badge->AddComponent<rt::Image>()->SetColor(Look::BADGE_COLOR);
    Label("Label", badge, "Ad", Look::BADGE_SIZE, rt::Color::Black(), Look::BADGE, {0, 0});

    rt::GameObject* close = Corner(CLOSE_NAME, root, Look::CLOSE_BUTTON, false);
    close->AddComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(Look::CLOSE_PICTURE, Look::CLOSE_BUTTON));
    close->AddComponent<rt::Button>()->onClick.AddListener([screen] { screen->Close(); });
    // An interstitial can be closed only once its few seconds are over; a rewarded ad at any time.
    close->SetActive(kind == Kind::Rewarded);
    screen->closeButton = close;

    rt::GameObject* bar = rt::GameObject::Create(COUNTDOWN_NAME, root);
    bar->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    bar->Transform().SetPivot({0.5f, 1});
    bar->Transform().SetSizeDelta(Look::COUNTDOWN_BOX);
    // Centres the countdown on the close button's height: the button is 110 tall and the box 90,
    // so the box starts 10 lower, at -60, and both centres lie 105 below the top.
    bar->Transform().SetAnchoredPosition({0, -Look::BAR_INSET - (Look::CLOSE_BUTTON.y - Look::COUNTDOWN_BOX.y) / 2});
    auto* text = bar->AddComponent<rt::Text>();
    text->SetFontSize(Look::COUNTDOWN_SIZE);
    text->SetColor(Look::SOFT_TEXT_COLOR);
    text->SetAlignment(rt::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    screen->countdown = text;
    // Needs remaining, kind and countdown to be set, so it comes after them.
    screen->ShowCountdown();
    return screen;
}

void HouseAdScreen::OnEnable() {
    // Fits the card at once, so that it does not wait for the first Update to get its scale.
    FitCard();
}

void HouseAdScreen::Update() {
    // The game stands still behind a full-screen ad, even when a coffee break gives its time back meanwhile.
    rt::Time::SetTimeScale(0);
    // Repeated each frame because the screen's size can change while the ad is up; FitCard returns
    // early when it has not.
    FitCard();
    // Once the count has reached zero the rest is skipped, so the reward is reported, or the close
    // button shown, a single time.
    if (remaining <= 0)
        return;
    // Unscaled time, because the time scale was just set to 0 and scaled time would never move the
    // countdown.
    remaining -= rt::Time::UnscaledDeltaTime();
    if (remaining <= 0) {
        remaining = 0;
        if (kind == Kind::Rewarded) {
            // Set before the callback, so a Close() called from inside it already counts the
            // reward as earned.
            rewardEarned = true;
            if (onRewardEarned)
                onRewardEarned();
        } else if (closeButton) {
            closeButton->SetActive(true);
        }
    }
    ShowCountdown();
}

void HouseAdScreen::ShowCountdown() {
    // Rounds up, so 4.2 seconds left reads as 5 and 0 appears only when the time is really over.
    // The text is rewritten only when this whole number changes.
    const int seconds = static_cast<int>(std::ceil(remaining));
    if (seconds == shownSeconds || !countdown)
        return;
    shownSeconds = seconds;
    std::string text;
    if (kind == Kind::Rewarded)
        text = seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned";
    else
        text = seconds > 0 ? "You can close this ad in " + std::to_string(seconds) + " s" : "";
    countdown->SetText(text);
}

void HouseAdScreen::FitCard() {
    if (!card)
        return;
    const rt::Vector2 screen = gameObject->Transform().GetRect().Size();
    if (screen == fittedFor)
        return;
    fittedFor = screen;
    const float room = screen.y - Look::CARD_MARGIN_TOP - Look::CARD_MARGIN_BOTTOM;
    // Takes the tighter of height and width and never enlarges the card. At 1080 x 1920 the ratios
    // are 1600 / 1200 and 960 / 900, both above 1, so the scale is 1; at 1080 x 1000 the height
    // leaves 680 / 1200, about 0.57. The lower bound keeps the scale positive when the margins use
    // up the whole screen.
    const float scale = std::clamp(std::min(room / Look::CARD.y, (screen.x - 2 * Look::CARD_MARGIN_SIDE) / Look::CARD.x),
                                   0.1f, 1.0f);
    card->Transform().SetLocalScale({scale, scale, 1});
    // Moves the card to the middle of the room between the margins: (80 - 240) / 2 is 80 units
    // below the centre.
    card->Transform().SetAnchoredPosition({0, (Look::CARD_MARGIN_BOTTOM - Look::CARD_MARGIN_TOP) / 2});
}

// Reports the closing once, however often it is called. It neither hides the screen nor gives the
// game's time back, and Update goes on setting the time scale to 0 for as long as it runs.
void HouseAdScreen::Close() {
    if (closed)
        return;
    closed = true;
    if (kind == Kind::Rewarded && !rewardEarned)
        rt::platform::Log::Write("HOUSE AD: rewarded ad closed early, no reward");
    if (onClosed)
        onClosed();
}
