/*
 * Builds the how-to-play page from a fixed table of tips. Build makes the scrolling window,
 * connects its back icon to the screen component, then adds a row for each tip and moves the two
 * labels to fit a longer body.
 */
#include "ui/BackToHelpScreenBuilder.h"

#include "runtime/Button.h"
#include "runtime/GameObject.h"
#include "runtime/Text.h"
#include "ui/BackToHelpScreen.h"
#include "ui/ScreenLook.h"
#include "ui/ScreenParts.h"

namespace {

constexpr float TIP_HEIGHT = 160.0f;
// A tip's body runs to two lines: the heading keeps to the top of the row and the body starts under it, where
// the centred halves of a settings row made the two touch.
constexpr float TIP_HEADING_Y = 40.0f;
constexpr float TIP_BODY_TOP = 6.0f;

} // namespace

// The rows appear in this order. The size is also part of the declaration, so adding a tip means
// changing both.
const BackToHelpScreenBuilder::Tip BackToHelpScreenBuilder::TIPS[9] = {
    {"Tap a card", "It goes where it fits best: a foundation first, then a column."},
    {"Drag a card", "Drop it on a column or a foundation; a face-up run moves as one."},
    {"Undo", "Takes your last move back, as many times as you like."},
    {"Hint", "Shows a useful move. Free hints run out; a short video earns more."},
    {"Solve", "Watch the deal's winning line, at 1x, 2x or 3x speed."},
    {"Auto-complete", "Once every card is face up, let the game finish for you."},
    {"Daily challenge", "A new deal every day. Win days to earn medals each month."},
    {"Keyboard", "Arrows move the focus; Enter picks a card up and drops it; Esc puts it back."},
    {"Shortcuts", "N new game, R restart, U undo, H hint, Space draw, A auto-complete, F11 full screen."},
};

rt::GameObject* BackToHelpScreenBuilder::Build(rt::GameObject* parent) {
    auto s = ScreenParts::ScrollWindow(BackToHelpScreen::OBJECT_NAME, parent, "HOW TO PLAY", {});
    auto* screen = s.window->AddComponent<BackToHelpScreen>();
    // The lookup relies on the back icon being named after the window, with " Back" behind it.
    s.panel->FindChild(std::string(BackToHelpScreen::OBJECT_NAME) + " Back")
        ->AddComponent<rt::Button>()
        ->onClick.AddListener([screen] { screen->OnBack(); });
    for (const Tip& tip : TIPS) {
        rt::GameObject* row = ScreenParts::Row(s.content, std::string("Tip ") + tip.heading, TIP_HEIGHT,
                                               ScreenLook::TIP_ROW_PICTURE);
        // The text width leaves the row inset free on both sides.
        rt::Text* heading =
            ScreenParts::RowLabel(row, tip.heading, tip.body, ScreenLook::CONTENT_WIDTH - 2 * ScreenLook::ROW_INSET);
        heading->transform->SetAnchoredPosition({0, TIP_HEADING_Y});
        // The body is found through the heading's parent, under the name "Note".
        rt::GameObject* body = heading->gameObject->Parent()->FindChild("Note");
        body->GetComponent<rt::Text>()->SetAlignment(rt::TextAnchor::UpperLeft);
        // Moves the centre down by half the height so that the top edge lands on TIP_BODY_TOP: a
        // body 80 high goes to 6 - 40 = -34.
        body->Transform().SetAnchoredPosition({0, TIP_BODY_TOP - body->Transform().SizeDelta().y / 2});
    }
    return s.window;
}
