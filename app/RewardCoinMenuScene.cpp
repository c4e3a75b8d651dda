/*
 * Builds the free-hints offer on its own canvas and keeps a reference to its window, which Open
 * later uses to show it. The close button hides the window, while the watch button passes the
 * press to a SelfRewardButton on the panel. Build has to come before Open for anything to appear.
 */
#include "app/RewardCoinMenuScene.h"

#include "app/SceneParts.h"
#include "runtime/Canvas.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Ref.h"
#include "runtime/Text.h"
#include "services/ads/SelfRewardButton.h"
#include "ui/PanelFit.h"
#include "ui/ResultButtonIniter.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

namespace {

using WL = WindowLook;

// Over the HUD (and its new-game menu), under the pop-up windows and the message dialog.
constexpr int SORTING_ORDER = 8;
constexpr rt::Vector2 PANEL{1000, 760};
constexpr const char* PICTURE = "hud/hint.svg";
constexpr rt::Vector2 PICTURE_SIZE{190, 190};
// The picture spans -5 to 185 and the text box -175 to -45, which leaves 40 units between them.
constexpr float PICTURE_Y = 90.0f;
constexpr rt::Vector2 TEXT_BOX{880, 130};
constexpr float TEXT_Y = -110.0f;
constexpr float BUTTONS_FROM_BOTTOM = 50.0f;
// "Watch video" at the buttons' usual size runs to the edges of its button; smaller, it keeps their side margin.
constexpr int WATCH_LABEL_SIZE = 32;

// One reference shared by Build and Open; a later Build replaces it with the new window.
rt::Ref<rt::GameObject>& Menu() {
    static rt::Ref<rt::GameObject> menu;
    return menu;
}

} // namespace

void RewardCoinMenuScene::Build() {
    rt::GameObject* canvas = SceneParts::Canvas(CANVAS_NAME, WL::REFERENCE_RESOLUTION, WL::MATCH_WIDTH_OR_HEIGHT);
    canvas->GetComponent<rt::Canvas>()->SetSortingOrder(SORTING_ORDER);
    rt::GameObject* window = WindowParts::Window(SelfRewardButton::MENU_NAME, canvas);
    rt::GameObject* panel = WindowParts::Picture("RewardCoinPanel", window, WL::DIALOG_PICTURE, PANEL)->gameObject;
    panel->AddComponent<PanelFit>()->margin = WL::PANEL_MARGIN;
    WindowParts::Label("RewardCoinTitle", panel, "Free hints", WL::TITLE_SIZE, WL::TITLE_COLOR,
                       {PANEL.x - 2 * WL::PANEL_MARGIN, WL::HEADER_HEIGHT - 20},
                       {0, PANEL.y / 2 - WL::HEADER_HEIGHT / 2}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    WindowParts::Picture("RewardCoinPicture", panel, PICTURE, PICTURE_SIZE, {0, PICTURE_Y})->SetRaycastTarget(false);
    rt::Text* text = WindowParts::Label("RewardCoinText", panel, "Watch a short video and get 3 free hints.",
                                        WL::BODY_SIZE, WL::BODY_COLOR, TEXT_BOX, {0, TEXT_Y});
    text->SetWrap(true);
    rt::GameObject* row = WindowParts::ButtonRow("RewardCoinButtons", panel, BUTTONS_FROM_BOTTOM);
    // The reference is tested at each press, so the handler does nothing once it is empty.
    rt::Ref<rt::GameObject> shown = window;
    auto hide = [shown] {
        if (shown)
            shown->SetActive(false);
    };
    WindowParts::ResultButton(CLOSE_BUTTON, row, {"Not now", 0, hide});
    // Added before the watch button because that button's handler captures the pointer. The button
    // lies under the panel that owns the component.
    auto* reward = panel->AddComponent<SelfRewardButton>();
    rt::GameObject* watch = WindowParts::ResultButton(
        WATCH_BUTTON, row, {"Watch video", 2, [reward] { reward->OnClickReward(); }});
    // Relies on ResultButton having put a ResultButtonIniter with its text set on the button;
    // neither is checked here.
    watch->GetComponent<ResultButtonIniter>()->text->SetFontSize(WATCH_LABEL_SIZE);
    Menu() = window;
}

void RewardCoinMenuScene::Open() {
    // An empty reference, as before the first Build, makes this call do nothing.
    if (rt::GameObject* menu = Menu().Get())
        menu->SetActive(true);
}
