/*
 * Assembles three scrolling choice windows from one template function; they differ in screen type,
 * texts, tile size and column count. Build makes the window, adds the screen component, connects
 * the back icon and leaves an empty grid, which the screen fills when it is first enabled.
 */
#include "ui/ThemeScreenBuilder.h"

#include "runtime/Button.h"
#include "runtime/ContentSizeFitter.h"
#include "runtime/GameObject.h"
#include "runtime/GridLayoutGroup.h"
#include "runtime/LayoutElement.h"
#include "ui/CardBackScreen.h"
#include "ui/CardFaceScreen.h"
#include "ui/PlayBackgroundScreen.h"
#include "ui/ScreenLook.h"
#include "ui/ScreenParts.h"

#include <string>

using S = ScreenLook;

namespace {

constexpr float GRID_TOP = 20.0f;

template <class Screen>
rt::GameObject* Build(rt::GameObject* parent, const char* title, const char* hint, rt::Vector2 tile, int columns) {
    const ScreenParts::ScrollScreen s = ScreenParts::ScrollWindow(Screen::OBJECT_NAME, parent, title, {});
    auto* screen = s.window->AddComponent<Screen>();
    // The name has to match the one the back icon was given: OBJECT_NAME followed by " Back".
    s.panel->FindChild(std::string(Screen::OBJECT_NAME) + " Back")
        ->AddComponent<rt::Button>()
        ->onClick.AddListener([screen] { screen->OnBack(); });
    ScreenParts::Section(s.content, hint);
    rt::GameObject* grid = rt::GameObject::Create("Choices", s.content);
    auto* layout = grid->AddComponent<rt::GridLayoutGroup>();
    layout->cellSize = tile;
    layout->spacing = S::TILE_SPACING;
    layout->constraint = rt::GridLayoutGroup::Constraint::FixedColumnCount;
    // The columns are fixed, so more choices add rows: seven tiles in 3 columns take three rows.
    layout->constraintCount = columns;
    layout->childAlignment = rt::TextAnchor::UpperCenter;
    layout->padding.top = GRID_TOP;
    grid->AddComponent<rt::ContentSizeFitter>();
    // This has to be set before the screen is first enabled, because that is when the panels are
    // made in it.
    screen->parentConteinerRT = grid;
    return s.window;
}

} // namespace

rt::GameObject* ThemeScreenBuilder::BuildPlayBackground(rt::GameObject* parent) {
    return Build<PlayBackgroundScreen>(parent, "TABLE", "CHOOSE YOUR TABLE", S::BACKGROUND_TILE, 2);
}

rt::GameObject* ThemeScreenBuilder::BuildCardBack(rt::GameObject* parent) {
    return Build<CardBackScreen>(parent, "CARD BACK", "CHOOSE A CARD BACK", S::BACK_TILE, 3);
}

rt::GameObject* ThemeScreenBuilder::BuildCardFace(rt::GameObject* parent) {
    return Build<CardFaceScreen>(parent, "CARD FACES", "CHOOSE A FACE SET", S::FACE_TILE, 2);
}
