/*
 * Builds the main menu's object tree in code and hands back its canvas. The canvas holds a
 * stretched root carrying MainMenuScreen, and under it a content window with the picture panel and
 * a row of debug buttons. Two tables of entries drive the buttons, each of which calls a
 * MainMenuScreen method when clicked. Build also fills the screen's `content` and `debugButtons`,
 * through which MainMenuScreen later shows and hides the two parts.
 */
#include "ui/MainMenuScene.h"

#include "runtime/Button.h"
#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"
#include "ui/MainMenuScreen.h"
#include "ui/PanelFit.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

#include <array>

using L = WindowLook;

namespace {

// One row of a button table. The handler is a pointer to a member function, so the tables stay
// plain data and the screen is supplied only when the button is made.
struct Entry {
    const char* name;
    const char* label;
    const char* skin;
    void (MainMenuScreen::*handler)();
};

rt::GameObject* MenuButton(rt::GameObject* parent, const Entry& entry, MainMenuScreen* screen, float y) {
    rt::Image* face = WindowParts::Picture(entry.name, parent, entry.skin, L::MENU_BUTTON, {0, y});
    // The label is 40 narrower and 24 lower than the button, which leaves a border of the skin
    // around it, and it sits 6 above the middle.
    WindowParts::Label("Label", face->gameObject, entry.label, L::LABEL_SIZE, L::LABEL_COLOR,
                       {L::MENU_BUTTON.x - 40, L::MENU_BUTTON.y - 24}, {0, 6}, rt::TextAnchor::MiddleCenter,
                       rt::Font::Bold());
    auto* button = face->gameObject->AddComponent<rt::Button>();
    // Copied out of the entry because the tables are locals of Build, gone long before a click.
    // The screen is held as a bare pointer, so it must outlive the button.
    const auto handler = entry.handler;
    button->onClick.AddListener([screen, handler] { (screen->*handler)(); });
    return face->gameObject;
}

} // namespace

rt::GameObject* MainMenuScene::Build() {
    rt::GameObject* canvas = rt::GameObject::Create(CANVAS_NAME);
    canvas->AddComponent<rt::Canvas>()->SetSortingOrder(L::MENU_SORTING_ORDER);
    auto* scaler = canvas->AddComponent<rt::CanvasScaler>();
    scaler->SetReferenceResolution(L::REFERENCE_RESOLUTION);
    scaler->SetMatchWidthOrHeight(L::MATCH_WIDTH_OR_HEIGHT);

    rt::GameObject* root = WindowParts::Stretched(OBJECT_NAME, canvas);
    auto* screen = root->AddComponent<MainMenuScreen>();
    rt::GameObject* content = WindowParts::Window("MainMenuContent", root);
    // Active from the start; MainMenuScreen::Update then matches it to the menu flag.
    content->SetActive(true);
    screen->content = content;

    rt::GameObject* panel = WindowParts::Picture("MainMenuPanel", content, L::MENU_PICTURE, L::MENU_PANEL)->gameObject;
    auto* fit = panel->AddComponent<PanelFit>();
    // No landscape band is set here, so the panel is fitted to the whole content window.
    fit->margin = L::PANEL_MARGIN;
    // Heights count from the middle of the panel, so half its height is the upper edge. With a
    // panel 1600 tall, top is 800, the title sits at 650, the subtitle at 550 and the first button
    // at 380.
    const float top = L::MENU_PANEL.y / 2;
    WindowParts::Label("MainMenuTitle", panel, "KLONDIKE", L::MENU_TITLE_SIZE, L::TITLE_COLOR, {L::MENU_PANEL.x, 140},
                       {0, top - 150}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    WindowParts::Label("MainMenuSubtitle", panel, "S O L I T A I R E", L::MENU_SUBTITLE_SIZE, L::SOFT_COLOR,
                       {L::MENU_PANEL.x, 70}, {0, top - 250}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());

    const std::array<Entry, 4> entries = {{{"MainMenu Play", "PLAY", L::MENU_BUTTON_SKIN_2, &MainMenuScreen::PlayGame},
                                           {"MainMenu Daily", "DAILY CHALLENGE", L::MENU_BUTTON_SKIN_1,
                                            &MainMenuScreen::ShowCallendar},
                                           {"MainMenu Settings", "SETTINGS", L::MENU_BUTTON_SKIN_1,
                                            &MainMenuScreen::ShowSettings},
                                           {"MainMenu Stats", "STATISTICS", L::MENU_BUTTON_SKIN_1,
                                            &MainMenuScreen::ShowStats}}};
    float y = top - 420;
    for (const Entry& entry : entries) {
        MenuButton(panel, entry, screen, y);
        y -= L::MENU_BUTTON_STEP;
    }

    rt::GameObject* debug = rt::GameObject::Create("MainMenuDebug", content);
    // Stretched along the bottom edge of the content: the width follows the parent because its
    // size delta is 0, and the height is 120. The bottom pivot keeps the row on that edge when it
    // is scaled.
    debug->Transform().SetAnchors({0, 0}, {1, 0});
    debug->Transform().SetPivot({0.5f, 0});
    debug->Transform().SetSizeDelta({0, 120});
    debug->Transform().SetLocalScale({L::DEBUG_BUTTON_SCALE, L::DEBUG_BUTTON_SCALE, 1});
    const std::array<Entry, 2> debugEntries = {
        {{"MainMenu Debug", "DEBUG DATE", L::MENU_BUTTON_SKIN_1, &MainMenuScreen::OnDebug},
         {"MainMenu DebugClear", "CLEAR DATA", L::MENU_BUTTON_SKIN_1, &MainMenuScreen::OnDebugSettingsClear}}};
    // Places the two buttons evenly about the middle with a gap of 40. For a button 600 wide, x
    // starts at -320 and moves on by 640 to 320.
    float x = -L::MENU_BUTTON.x / 2 - 20;
    for (const Entry& entry : debugEntries) {
        rt::GameObject* b = MenuButton(debug, entry, screen, 70);
        // MenuButton centres its button horizontally, so each one is moved to its own x
        // afterwards.
        b->Transform().SetAnchoredPosition({x, 70});
        x += L::MENU_BUTTON.x + 40;
    }
    // Hidden until MainMenuScreen::Start applies showDebug.
    debug->SetActive(false);
    screen->debugButtons = debug;
    return canvas;
}
