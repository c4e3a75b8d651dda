/*
 * Plays the part of an ad network inside the game, building ads from a fixed list of creatives and
 * reporting outcomes through the callbacks in events_. Delayed work goes through Later, which runs
 * it as a routine on a lazily made canvas, so that canvas carries both the visible ads and the
 * pending timers. A banner starts as a hidden strip and gets its picture when its load lands. A
 * full-screen unit must be loaded first; showing it uses up that load and hands over to a
 * HouseAdScreen, whose callbacks lead back here.
 */
#include "services/adsdk/HouseAdSdk.h"

#include "runtime/Button.h"
#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Sprite.h"
#include "runtime/Text.h"
#include "runtime/Time.h"
#include "runtime/Wait.h"
#include "runtime/platform/Log.h"
#include "services/adsdk/HouseAdLook.h"
#include "services/adsdk/HouseAdScreen.h"

#include <stdexcept>

namespace {

using Look = HouseAdLook;

void Log(const std::string& line) {
    rt::platform::Log::Write("HOUSE AD: " + line);
}

// Both arguments are taken by value because the coroutine outlives the call that starts it. The
// wait counts real time, so stopped game time does not hold up a load.
rt::Routine RunLater(float seconds, std::function<void()> call) {
    co_await rt::Wait::Realtime(seconds);
    call();
}

template <class Callback, class... Args>
void Fire(const Callback& callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

rt::Text* BannerLabel(const std::string& name, rt::GameObject* parent, const std::string& text, int size,
                      rt::Color color, rt::Vector2 box, rt::Vector2 offset, rt::TextAnchor alignment,
                      rt::Font font) {
    rt::GameObject* o = rt::GameObject::Create(name, parent);
    o->Transform().SetSizeDelta(box);
    o->Transform().SetAnchoredPosition(offset);
    auto* label = o->AddComponent<rt::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetFont(std::move(font));
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

HouseAdSdk::HouseAdSdk(AdFill fill) : fill_(fill) {}

HouseAdSdk::~HouseAdSdk() {
    // The pending loads live on the canvas: they must die with the SDK they call back into.
    if (rt::GameObject* canvas = canvas_.Get()) {
        canvas->SetActive(false);
        rt::GameObject::Destroy(canvas);
    }
}

std::optional<AdFill> HouseAdSdk::ParseFill(std::string_view name) {
    if (name == "fill")
        return AdFill::Fill;
    if (name == "no-fill")
        return AdFill::NoFill;
    if (name == "load-failure")
        return AdFill::LoadFailure;
    if (name == "display-failure")
        return AdFill::DisplayFailure;
    return std::nullopt;
}

const std::vector<HouseAdCreative>& HouseAdSdk::Creatives() {
    // Built on the first call and kept until the program ends, so the references NextCreative
    // hands out stay valid.
    static const std::vector<HouseAdCreative> creatives = {
        {"Harbor Tiles", "Match the tiles, light up the bay", "ads/harbor-tiles-banner.svg",
         "ads/harbor-tiles-card.svg", {1.0f, 0.98f, 0.90f, 1.0f}},
        {"Word Orchard", "Grow words, pick the ripest", "ads/word-orchard-banner.svg", "ads/word-orchard-card.svg",
         {0.55f, 0.10f, 0.07f, 1.0f}},
        {"Lantern Sudoku", "Calm puzzles for quiet evenings", "ads/lantern-sudoku-banner.svg",
         "ads/lantern-sudoku-card.svg", {1.0f, 0.88f, 0.55f, 1.0f}},
    };
    return creatives;
}

void HouseAdSdk::SetSdkKey(const std::string& key) {
    sdkKey_ = key;
}

void HouseAdSdk::SetUserId(const std::string& userId) {
    userId_ = userId;
}

void HouseAdSdk::SetHasUserConsent(bool hasUserConsent) {
    hasUserConsent_ = hasUserConsent;
    Log(std::string("has user consent: ") + (hasUserConsent ? "true" : "false"));
}

void HouseAdSdk::SetEvents(AdSdkEvents events) {
    // Callbacks are looked up in events_ when an outcome lands, so a load already under way
    // reports to the set installed last.
    events_ = std::move(events);
}

rt::GameObject* HouseAdSdk::Canvas() {
    // canvas_ reads as null before first use and once its object is gone; either way a new canvas
    // is made below.
    if (rt::GameObject* canvas = canvas_.Get())
        return canvas;
    rt::GameObject* canvas = rt::GameObject::Create(CANVAS_NAME);
    rt::GameObject::DontDestroyOnLoad(canvas);
    auto* scaler = canvas->AddComponent<rt::CanvasScaler>();
    scaler->SetReferenceResolution(Look::REFERENCE_RESOLUTION);
    scaler->SetMatchWidthOrHeight(Look::MATCH_WIDTH_OR_HEIGHT);
    canvas->AddComponent<rt::Canvas>()->SetSortingOrder(Look::BANNER_SORTING_ORDER);
    canvas_ = canvas;
    // Banners are children of the canvas, so entries left from an earlier canvas refer to objects
    // that went with it.
    banners_.clear();
    return canvas;
}

// Runs the call as a routine owned by the canvas. The calls capture this, so that ownership is
// what lets the destructor cancel them.
void HouseAdSdk::Later(float seconds, std::function<void()> call) {
    Canvas()->GetComponent<rt::Canvas>()->StartRoutine(RunLater(seconds, std::move(call)));
}

const HouseAdCreative& HouseAdSdk::NextCreative() {
    const auto& creatives = Creatives();
    // The counter is never reset and the remainder picks the entry: with three creatives, counts
    // 0, 1, 2, 3 give entries 0, 1, 2, 0. All formats share it.
    const HouseAdCreative& creative = creatives[nextCreative_ % creatives.size()];
    ++nextCreative_;
    lastCreative_ = creative.title;
    return creative;
}

AdInfo HouseAdSdk::Info(const std::string& adUnitId) const {
    return {adUnitId, lastCreative_};
}

void HouseAdSdk::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    Log("initialising with " + std::to_string(adUnitIds.size()) + " ad units");
    Later(Look::INIT_SECONDS, [this] { Fire(events_.onSdkInitialized); });
}

// The strip exists as soon as this returns, so it can be coloured, shown or hidden before its load
// lands. The load only adds the creative inside it and does not make it visible.
void HouseAdSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (rt::GameObject* old = banners_.count(adUnitId) ? banners_[adUnitId].Get() : nullptr)
        rt::GameObject::DestroyImmediate(old);
    const bool top = position == BannerPosition::TopCenter;
    rt::GameObject* strip = rt::GameObject::Create(BANNER_NAME, Canvas());
    strip->SetActive(false);
    // Anchors at x 0 and 1 with a width delta of 0 stretch the strip across the canvas. Top puts
    // anchors and pivot at y 1, bottom at y 0, so the strip sits against its edge.
    strip->Transform().SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
    strip->Transform().SetPivot({0.5f, top ? 1.0f : 0.0f});
    strip->Transform().SetSizeDelta({0, Look::BANNER_HEIGHT});
    strip->Transform().SetAnchoredPosition({0, 0});
    strip->AddComponent<rt::Image>();
    banners_[adUnitId] = strip;

    const std::string unit = adUnitId;
    Later(Look::LOAD_SECONDS, [this, unit] {
        // Looked up again because the banner may have been destroyed during the wait; the load
        // then ends without an event.
        rt::GameObject* banner = banners_.count(unit) ? banners_[unit].Get() : nullptr;
        if (banner == nullptr)
            return;
        // DisplayFailure is not tested here, so a banner loads normally in that mode; only Show
        // acts on it.
        if (fill_ == AdFill::NoFill) {
            Fire(events_.onBannerLoadFailed, unit, AdError{NO_FILL_CODE, "No fill"});
            return;
        }
        if (fill_ == AdFill::LoadFailure) {
            Fire(events_.onBannerLoadFailed, unit, AdError{LOAD_FAILURE_CODE, "The network is unreachable"});
            return;
        }
        const HouseAdCreative& creative = NextCreative();
        rt::GameObject* art = rt::GameObject::Create("HouseAdBannerCreative", banner);
        art->Transform().SetSizeDelta(Look::BANNER_CREATIVE);
        art->AddComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(creative.bannerPicture, Look::BANNER_CREATIVE));
        BannerLabel("HouseAdTitle", art, creative.title, Look::BANNER_TITLE_SIZE, creative.titleColor,
                    Look::BANNER_TEXT_BOX, {Look::BANNER_TEXT_X, Look::BANNER_TITLE_Y}, rt::TextAnchor::MiddleLeft,
                    rt::Font::Bold());
        BannerLabel("HouseAdTagline", art, creative.tagline, Look::BANNER_TAGLINE_SIZE, creative.titleColor,
                    Look::BANNER_TEXT_BOX, {Look::BANNER_TEXT_X, Look::BANNER_TAGLINE_Y},
                    rt::TextAnchor::MiddleLeft, rt::Font::Default());
        BannerLabel("HouseAdAction", art, "PLAY", Look::BANNER_CTA_SIZE, Look::TEXT_COLOR, Look::BANNER_CTA_BOX,
                    {Look::BANNER_CTA_X, 0}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
        art->AddComponent<rt::Button>()->onClick.AddListener([this, unit] {
            Log("banner clicked");
            Fire(events_.onBannerClicked, unit, Info(unit));
        });
        Fire(events_.onBannerLoaded, unit, Info(unit));
    });
}

// Throws for an unknown id and also for an entry whose object is already gone, so callers need a
// CreateBanner first.
rt::GameObject& HouseAdSdk::BannerOf(const std::string& adUnitId) {
    auto found = banners_.find(adUnitId);
    if (found == banners_.end() || !found->second)
        throw std::invalid_argument("no banner for ad unit " + adUnitId);
    return *found->second;
}

void HouseAdSdk::SetBannerBackgroundColor(const std::string& adUnitId, rt::Color color) {
    BannerOf(adUnitId).GetComponent<rt::Image>()->SetColor(color);
}

void HouseAdSdk::ShowBanner(const std::string& adUnitId) {
    BannerOf(adUnitId).SetActive(true);
}

void HouseAdSdk::HideBanner(const std::string& adUnitId) {
    BannerOf(adUnitId).SetActive(false);
}

void HouseAdSdk::DestroyBanner(const std::string& adUnitId) {
    rt::GameObject& banner = BannerOf(adUnitId);
    // Erasing drops only the Ref, so the object is still there for the next line. A load still
    // pending then finds no entry and stops.
    banners_.erase(adUnitId);
    rt::GameObject::DestroyImmediate(&banner);
}

// Serves both full-screen formats; rewarded only picks which events fire. A request for a unit
// already loading or ready is dropped without an event.
void HouseAdSdk::Load(std::map<std::string, FullScreenUnit>& units, const std::string& adUnitId, bool rewarded) {
    FullScreenUnit& unit = units[adUnitId];
    if (unit.loading || unit.ready)
        return;
    unit.loading = true;
    const std::string id = adUnitId;
    Later(Look::LOAD_SECONDS, [this, &units, id, rewarded] {
        FullScreenUnit& loaded = units[id];
        // Cleared before an event fires, so a failure handler can request the same unit again at
        // once without being ignored.
        loaded.loading = false;
        const auto& failed = rewarded ? events_.onRewardedLoadFailed : events_.onInterstitialLoadFailed;
        if (fill_ == AdFill::NoFill) {
            Fire(failed, id, AdError{NO_FILL_CODE, "No fill"});
            return;
        }
        if (fill_ == AdFill::LoadFailure) {
            Fire(failed, id, AdError{LOAD_FAILURE_CODE, "The network is unreachable"});
            return;
        }
        loaded.ready = true;
        Fire(rewarded ? events_.onRewardedLoaded : events_.onInterstitialLoaded, id, Info(id));
    });
}

void HouseAdSdk::Show(std::map<std::string, FullScreenUnit>& units, const std::string& adUnitId, bool rewarded) {
    FullScreenUnit& unit = units[adUnitId];
    const bool wasReady = unit.ready;
    // A load is good for one show, whether or not that show succeeds; the unit must then be loaded
    // again.
    unit.ready = false;
    // Fails when nothing was loaded or when the fill mode asks for it. wasReady tells the two
    // apart, as ready is already cleared.
    if (!wasReady || fill_ == AdFill::DisplayFailure) {
        const AdError error{DISPLAY_FAILURE_CODE, wasReady ? "The ad could not be displayed" : "No ad is ready"};
        Log(error.message);
        const std::string id = adUnitId;
        Later(0, [this, id, rewarded, error] {
            Fire(rewarded ? events_.onRewardedDisplayFailed : events_.onInterstitialDisplayFailed, id, error,
                 Info(id));
        });
        return;
    }
    const HouseAdCreative& creative = NextCreative();
    rt::GameObject* layer = rt::GameObject::Create(rewarded ? "HouseAdRewardedCanvas" : "HouseAdInterstitialCanvas",
                                                   Canvas());
    layer->Transform().SetAnchors({0, 0}, {1, 1});
    layer->Transform().SetSizeDelta({0, 0});
    layer->AddComponent<rt::Canvas>()->SetSortingOrder(Look::FULL_SCREEN_SORTING_ORDER);
    // The screen comes back inactive, so the callbacks can be attached before it starts. The
    // seconds are the countdown to the reward for a rewarded ad, but the wait for the close button
    // for an interstitial.
    HouseAdScreen* screen = HouseAdScreen::Build(
        layer, rewarded ? HouseAdScreen::Kind::Rewarded : HouseAdScreen::Kind::Interstitial, creative,
        rewarded ? Look::REWARDED_SECONDS : Look::INTERSTITIAL_CLOSE_SECONDS);
    const std::string id = adUnitId;
    screen->onClicked = [this, id, rewarded] {
        Log("full-screen ad clicked");
        Fire(rewarded ? events_.onRewardedClicked : events_.onInterstitialClicked, id, Info(id));
    };
    screen->onRewardEarned = [this, id] {
        Log("reward earned");
        Fire(events_.onRewardedReceivedReward, id, AdReward{"hint", 1}, Info(id));
    };
    // A Ref reads as null once its object is gone, so onClosed can test whether the layer still
    // exists.
    rt::Ref<rt::GameObject> shown = layer;
    screen->onClosed = [this, id, rewarded, shown] {
        if (rt::GameObject* gone = shown.Get()) {
            gone->SetActive(false);
            rt::GameObject::Destroy(gone);
        }
        rt::Time::SetTimeScale(1);
        // Back from the ad's own screen, as the app gets its focus back on a phone.
        rt::Engine::Current().SetApplicationFocus(true);
        // Fired last, so the handler finds the layer hidden, time running and focus returned.
        Fire(rewarded ? events_.onRewardedHidden : events_.onInterstitialHidden, id, Info(id));
    };
    // Focus is taken away before the screen appears and given back in onClosed; the two calls must
    // stay paired.
    rt::Engine::Current().SetApplicationFocus(false);
    screen->gameObject->SetActive(true);
    Log(std::string(rewarded ? "rewarded" : "interstitial") + " shown: " + creative.title);
    Fire(rewarded ? events_.onRewardedDisplayed : events_.onInterstitialDisplayed, id, Info(id));
}

void HouseAdSdk::LoadInterstitial(const std::string& adUnitId) {
    Load(interstitials_, adUnitId, false);
}

bool HouseAdSdk::IsInterstitialReady(const std::string& adUnitId) const {
    // Uses find because operator[] would add a unit for an id that was merely asked about.
    auto found = interstitials_.find(adUnitId);
    return found != interstitials_.end() && found->second.ready;
}

void HouseAdSdk::ShowInterstitial(const std::string& adUnitId) {
    Show(interstitials_, adUnitId, false);
}

void HouseAdSdk::LoadRewardedAd(const std::string& adUnitId) {
    Load(rewarded_, adUnitId, true);
}

bool HouseAdSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    auto found = rewarded_.find(adUnitId);
    return found != rewarded_.end() && found->second.ready;
}

void HouseAdSdk::ShowRewardedAd(const std::string& adUnitId) {
    Show(rewarded_, adUnitId, true);
}
