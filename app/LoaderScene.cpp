/*
 * Assembles what start-up needs before any service runs: settings first, then the SDK factories,
 * the managers' parent, the panels and last the loader component. Each panel has a builder that
 * returns the object to show or hide, and Build passes three of these and the debug label to the
 * loader. The settings and the managers are looked up by name first and made only when absent. Two
 * orders matter: the panels are found by child index, and the loader is switched on only once its
 * fields are filled.
 */
#include "app/LoaderScene.h"

#include "app/AppConfig.h"
#include "app/LoaderLayout.h"
#include "app/SceneParts.h"
#include "runtime/Button.h"
#include "runtime/Canvas.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/UrlOpener.h"
#include "services/DontDestroy.h"
#include "services/Settings.h"
#include "services/SoundSettings.h"
#include "services/ads/CoffeeBreak.h"
#include "services/ads/ManagerAds.h"
#include "services/adsdk/AdSdk.h"
#include "services/adsdk/HouseAdSdk.h"
#include "services/consent/ConsentLayer.h"
#include "services/consent/ConsentSdk.h"
#include "services/loader/Loader.h"
#include "services/loader/UI_Cookie.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

namespace {

using LL = LoaderLayout;
using WL = WindowLook;

// Creates a parentless object and marks it with DontDestroy, for things that must outlive the
// scene that made them.
rt::GameObject* Kept(const char* name) {
    rt::GameObject* object = rt::GameObject::Create(name);
    object->AddComponent<DontDestroy>();
    return object;
}

// Returns the inner panel so that callers can add their content to it; the window to show or hide
// is that panel's parent. The title is centred in the header strip: on a panel 640 high it sits at
// 320 minus half the header height.
rt::GameObject* Notice(const std::string& name, rt::GameObject* parent, rt::Vector2 size, const std::string& title) {
    rt::GameObject* window = WindowParts::Window(name, parent);
    rt::GameObject* panel = WindowParts::Picture(name + "Panel", window, WL::DIALOG_PICTURE, size)->gameObject;
    WindowParts::Label(name + "Title", panel, title, WL::TITLE_SIZE, WL::TITLE_COLOR,
                       {size.x - 2 * WL::PANEL_MARGIN, WL::HEADER_HEIGHT - 20},
                       {0, size.y / 2 - WL::HEADER_HEIGHT / 2}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    return panel;
}

// Returns the loading panel and hands the debug label back through the reference, because the
// loader needs both.
rt::GameObject* LoadingPanel(rt::GameObject* canvas, rt::Text*& debugText) {
    rt::GameObject* loading = WindowParts::Stretched(LoaderScene::LOADING_NAME, canvas);
    // Background makes a picture that lets touches through. Here it is turned back into a touch
    // target, so that the loading screen catches touches meant for whatever lies beneath it.
    SceneParts::Background(loading, LL::BACKGROUND, LL::BACKGROUND_PORTRAIT)->GetComponent<rt::Image>()->SetRaycastTarget(true);
    SceneParts::Label(SceneParts::Box("LoaderTitle", loading, LL::TITLE_POSITION, LL::TITLE_SIZE), "Klondike",
                      LL::TITLE_FONT_SIZE, LL::TITLE_COLOR, true);
    SceneParts::Label(SceneParts::Box("LoaderSubtitle", loading, LL::SUBTITLE_POSITION, LL::SUBTITLE_SIZE),
                      "Solitaire", LL::SUBTITLE_FONT_SIZE, LL::SUBTITLE_COLOR, false);
    SceneParts::Label(SceneParts::Box("LoaderProgress", loading, LL::LOADING_POSITION, LL::LOADING_SIZE),
                      "Loading...", LL::LOADING_FONT_SIZE, LL::SUBTITLE_COLOR, false);
    rt::GameObject* debug = rt::GameObject::Create(LoaderScene::DEBUG_TEXT_NAME, loading);
    // Both anchors sit at the middle of the bottom edge, so the offset set below is counted from
    // that edge at every screen height.
    debug->Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    debug->Transform().SetSizeDelta(LL::DEBUG_SIZE);
    debug->Transform().SetAnchoredPosition({0, LL::DEBUG_FROM_BOTTOM});
    debugText = SceneParts::Label(debug, "", LL::DEBUG_FONT_SIZE, LL::DEBUG_COLOR, false);
    return loading;
}

// The cookie notice: a scene entry point (UI_Cookie::Init), never opened by the start-up itself.
rt::GameObject* CookiePanel(rt::GameObject* canvas) {
    rt::GameObject* cookie = WindowParts::Stretched(LoaderScene::COOKIE_NAME, canvas);
    // The button handlers below capture this raw pointer. The buttons are built under the same
    // object that carries the component, so keep them there if the panel is rearranged.
    auto* notice = cookie->AddComponent<UI_Cookie>();
    rt::GameObject* panel = WindowParts::Picture("CookiePanel", cookie, WL::DIALOG_PICTURE, LL::COOKIE_PANEL)->gameObject;
    // Anchors and pivot are all at the bottom middle, so the offset is the gap under the panel:
    // with 40 units and a height of 520 it covers 40 to 560 above the edge.
    panel->Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    panel->Transform().SetPivot({0.5f, 0});
    panel->Transform().SetAnchoredPosition({0, LL::COOKIE_FROM_BOTTOM});
    rt::Text* text = WindowParts::Label("CookieText", panel,
                                        "We use cookies and similar technologies to run the game, to remember your "
                                        "settings and to show ads.",
                                        LL::COOKIE_FONT_SIZE, WL::BODY_COLOR, LL::COOKIE_TEXT, {0, LL::COOKIE_TEXT_Y});
    text->SetWrap(true);
    rt::GameObject* row = WindowParts::ButtonRow("CookieButtons", panel, WL::PANEL_MARGIN);
    WindowParts::ResultButton("Cookie Privacy", row, {"Privacy", 0, [notice] { notice->OnClickPP(); }});
    WindowParts::ResultButton("Cookie Accept", row, {"Accept", 1, [notice] { notice->OnClickAccept(); }});
    // This button's object is also stored in the component, while the other two are tied to it by
    // their handlers alone.
    notice->buttonContinue = WindowParts::ResultButton(
        "Cookie Continue", row, {"Continue", 2, [notice] { notice->OnClickContinue(); }});
    return cookie;
}

rt::GameObject* AppResumePanel(rt::GameObject* canvas) {
    rt::GameObject* panel = Notice(LoaderScene::APP_RESUME_NAME, canvas, LL::NOTICE_PANEL, "Welcome back");
    rt::Text* text = WindowParts::Label("AppResumeText", panel, "Your game is waiting just where you left it.",
                                        WL::BODY_SIZE, WL::BODY_COLOR, LL::NOTICE_TEXT, {0, LL::NOTICE_TEXT_Y});
    text->SetWrap(true);
    // The handler has to switch off the whole window; hiding just the panel would leave the window
    // around it active.
    rt::GameObject* window = panel->Parent();
    rt::GameObject* row = WindowParts::ButtonRow("AppResumeButtons", panel, LL::NOTICE_BUTTONS_FROM_BOTTOM);
    // The handler keeps an rt::Ref and tests it at each press, so an empty reference makes the
    // press do nothing.
    rt::Ref<rt::GameObject> shown = window;
    auto hide = [shown] {
        if (shown)
            shown->SetActive(false);
    };
    WindowParts::ResultButton(LoaderScene::APP_RESUME_BUTTON, row, {"Continue", 2, hide});
    return window;
}

// Has no button and no handler of its own, so showing and hiding it is left to other code.
rt::GameObject* CoffeeBreakPanel(rt::GameObject* canvas) {
    rt::GameObject* panel = Notice(LoaderScene::COFFEE_BREAK_NAME, canvas, LL::COFFEE_PANEL, "Coffee break");
    WindowParts::Picture("CoffeeCup", panel, LL::COFFEE_PICTURE, LL::COFFEE_CUP, {0, LL::COFFEE_CUP_Y})
        ->SetRaycastTarget(false);
    rt::Text* text = WindowParts::Label("CoffeeBreakText", panel, "A short ad follows. Thanks for playing for free!",
                                        WL::BODY_SIZE, WL::BODY_COLOR, LL::COFFEE_TEXT, {0, LL::COFFEE_TEXT_Y});
    text->SetWrap(true);
    return panel->Parent();
}

} // namespace

void LoaderScene::EnsureSettings() {
    // The lookup by name makes repeated calls harmless: the loader and the splash both call this,
    // and whichever comes first creates the object.
    if (rt::GameObject::Find(Settings::OBJECT_NAME) != nullptr)
        return;
    rt::GameObject* holder = Kept(Settings::OBJECT_NAME);
    AppConfig::Apply(*holder->AddComponent<Settings>());
}

void LoaderScene::UseDesktopSdks() {
    // Only the factories are registered here. The fill option and the privacy address are read
    // when a factory runs, so the settings must exist by then.
    AdSdk::SetFactory([] {
        const std::string fill = AppConfig::HouseAdsFill();
        // An unrecognised mode gives an empty result, which is logged and then replaced by
        // AdFill::Fill, so a mistyped option does not stop start-up.
        const auto mode = HouseAdSdk::ParseFill(fill);
        if (!mode)
            rt::platform::Log::Write("HOUSE AD: unknown fill mode \"" + fill + "\", ads fill");
        return std::make_unique<HouseAdSdk>(mode.value_or(AdFill::Fill));
    });
    ConsentSdk::SetFactory([] {
        auto layer = std::make_unique<ConsentLayer>();
        // The callback stays unset when no address is configured. When it is set, it reads the
        // address again at the moment of opening.
        if (!Settings::Instance().URLPrivacy().empty())
            layer->openPrivacyPolicy = [] { rt::platform::UrlOpener::Open(Settings::Instance().URLPrivacy()); };
        return layer;
    });
}

void LoaderScene::Build() {
    EnsureSettings();
    UseDesktopSdks();
    // The clips are wanted from the loader's haptics step on: made meanwhile on a worker thread, they hold up no
    // frame.
    SoundSettings::Prepare();

    // The coffee break component is added only along with its parent, so building the scene again
    // does not create a second one.
    rt::GameObject* managers = rt::GameObject::Find(ManagerAds::PARENT_NAME);
    if (managers == nullptr) {
        managers = Kept(ManagerAds::PARENT_NAME);
        rt::GameObject::Create(CoffeeBreak::OBJECT_NAME, managers)->AddComponent<CoffeeBreak>();
    }

    // The panels stay for the whole run: the ads manager shows the app-resume panel and the coffee break later.
    rt::GameObject* panels = SceneParts::Canvas(PANELS_NAME, LL::REFERENCE_RESOLUTION, LL::MATCH_WIDTH_OR_HEIGHT);
    panels->AddComponent<DontDestroy>();
    panels->GetComponent<rt::Canvas>()->SetSortingOrder(LL::PANELS_SORTING_ORDER);
    rt::Text* debugText = nullptr;
    // The order of these four calls sets the child indices: loading 0, cookie 1, app resume 2,
    // coffee break 3. The assertion below compares only the constant with 3, so the calls
    // themselves must be kept in order by hand.
    rt::GameObject* loading = LoadingPanel(panels, debugText);
    rt::GameObject* cookie = CookiePanel(panels);
    rt::GameObject* appResume = AppResumePanel(panels);
    static_cast<void>(CoffeeBreakPanel(panels));
    static_assert(CoffeeBreak::MENU_CHILD_INDEX == 3, "the coffee break is the fourth panel");

    rt::GameObject* holder = rt::GameObject::Create(Loader::OBJECT_NAME);
    // The object stays inactive while the component is added and its four fields are filled.
    // Activating it last keeps anything that runs on activation from seeing them unset.
    holder->SetActive(false);
    holder->AddComponent<DontDestroy>();
    auto* loader = holder->AddComponent<Loader>();
    loader->debugText = debugText;
    loader->menuLoading = loading;
    loader->menuCookie = cookie;
    loader->menuAppResume = appResume;
    holder->SetActive(true);
}
