/*
 * Fills a ready-made scroll window with the help rows and attaches ManualScreen to it. The
 * component is added first because each row's click handler holds a bare pointer to it, so the
 * component must live as long as the rows.
 */
#include "ui/ManualScreenBuilder.h"

#include "runtime/Button.h"
#include "runtime/GameObject.h"
#include "ui/ManualScreen.h"
#include "ui/ScreenParts.h"

rt::GameObject* ManualScreenBuilder::Build(rt::GameObject* parent) {
    auto s = ScreenParts::ScrollWindow(ManualScreen::OBJECT_NAME, parent, "HELP", {});
    auto* screen = s.window->AddComponent<ManualScreen>();
    // The back icon is looked up by name and used without a null check, so ScrollWindow must have
    // made a child called "ManualScreen Back".
    s.panel->FindChild(std::string(ManualScreen::OBJECT_NAME) + " Back")
        ->AddComponent<rt::Button>()
        ->onClick.AddListener([screen] { screen->OnBack(); });
    ScreenParts::Section(s.content, "LEARN");
    ScreenParts::LinkRow(s.content, "Manual Rules", "Rules of Klondike", [screen] { screen->OnRule(); });
    ScreenParts::LinkRow(s.content, "Manual HowToPlay", "How to play", [screen] { screen->OnHowToPlay(); });
    ScreenParts::Section(s.content, "YOUR GAME");
    ScreenParts::LinkRow(s.content, "Manual Settings", "Settings", [screen] { screen->OnSettings(); });
    ScreenParts::LinkRow(s.content, "Manual Stats", "Statistics", [screen] { screen->OnStats(); });
    ScreenParts::LinkRow(s.content, "Manual Rate", "Rate the game", [screen] { screen->PopUpReviewApp(); });
    return s.window;
}
