/*
 * Assembles the statistics window as a tree of game objects and connects it to a StatsScreen
 * component. Build makes the scrolling window first, then a card for each game type through
 * Column, then the two totals through Badge, and stores the cards' StatsGroups and both total
 * texts in the StatsScreen. The lambda kept in the frame's onShapeChanged reorders those stored
 * cards and resizes the scroll content, so the cards have to exist before it first runs. The
 * buttons reach the StatsScreen through a captured raw pointer.
 */
#include "stats/StatsScreenBuilder.h"

#include "runtime/Button.h"
#include "runtime/ContentSizeFitter.h"
#include "runtime/GameObject.h"
#include "runtime/GridLayoutGroup.h"
#include "runtime/Image.h"
#include "runtime/LayoutElement.h"
#include "runtime/Sprite.h"
#include "runtime/Text.h"
#include "stats/StatsGroup.h"
#include "stats/StatsScreen.h"
#include "ui/ScreenFrame.h"
#include "ui/ScreenLook.h"
#include "ui/ScreenParts.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

#include <array>
#include <string>

using L = WindowLook;
using S = ScreenLook;

namespace {

constexpr rt::Vector2 CARD{420, 500};
constexpr rt::Vector2 CARD_SPACING{30, 30};
// The header, the lines and the lower margin use up the card's height exactly: 104 + 8 * 46 + 28 =
// 500, with the same 28 below as at the sides. A ninth line would need 546 with that margin, so
// CARD.y has to grow with LINES.
constexpr float CARD_HEADER = 104.0f;
constexpr float CARD_INSET = 28.0f;
constexpr float LINE = 46.0f;
constexpr int TYPE_SIZE = 31;
constexpr int DRAW_SIZE = 28;
constexpr int LINE_SIZE = 30;
constexpr int PORTRAIT_COLUMNS = 2;
constexpr int LANDSCAPE_COLUMNS = 3;
constexpr rt::Vector2 BADGE{250, 100};
constexpr rt::Vector2 BADGE_ICON{72, 72};
constexpr int BADGE_SIZE = 44;
constexpr float FOOTER = 170.0f;
constexpr const char* CARD_PICTURE = "ui/stats-card.svg";
constexpr const char* BADGE_PICTURE = "ui/stats-badge.svg";
constexpr const char* CROWN_PICTURE = "ui/crown.svg";
constexpr const char* TROPHY_PICTURE = "ui/trophy.svg";
constexpr int RESET_SKIN = 0;

// Game types in position order: scoring and draw mode.
constexpr std::array<const char*, StatsScreen::COUNT_GAME_TYPE> SCORING = {
    "STANDARD", "STANDARD", "VEGAS", "VEGAS", "CUMULATIVE VEGAS", "CUMULATIVE VEGAS"};
// The index is the game type, as in SCORING: type 3 is "VEGAS" with "Draw 3". If COUNT_GAME_TYPE
// grew without new entries, both tables would still compile and end in null pointers.
constexpr std::array<const char*, StatsScreen::COUNT_GAME_TYPE> DRAW = {"Draw 1", "Draw 3", "Draw 1",
                                                                        "Draw 3", "Draw 1", "Draw 3"};
// Landscape shows the three scorings side by side, Draw 1 above Draw 3.
constexpr std::array<int, StatsScreen::COUNT_GAME_TYPE> LANDSCAPE_ORDER = {0, 2, 4, 1, 3, 5};

// One row of a card. The field part goes into the object names ("Value HighScores", "Caption
// HighScores"), the caption is what the player reads, and the member pointer selects the
// StatsGroup text that receives the value label.
struct Line {
    const char* field;
    const char* caption;
    rt::Ref<rt::Text> StatsGroup::*text;
};
// The order here is the order on the card from top to bottom. The fewest moves, which
// StatsSettings also keeps, have no row.
constexpr std::array<Line, 8> LINES = {{{"HighScores", "High score", &StatsGroup::HighScores},
                                        {"GamesPlayed", "Games played", &StatsGroup::GamesPlayed},
                                        {"GamesWon", "Games won", &StatsGroup::GamesWon},
                                        {"WinRate", "Win rate", &StatsGroup::WinRate},
                                        {"ShortestTime", "Best time", &StatsGroup::ShortestTime},
                                        {"currentWinning", "Win streak", &StatsGroup::currentWinning},
                                        {"currentLosingStreak", "Losing streak", &StatsGroup::currentLosingStreak},
                                        {"maxWinningStreak", "Best win streak", &StatsGroup::maxWinningStreak}}};

// Builds one card and returns the StatsGroup on it, with its eight value texts set and showing
// "0". Positions are measured from the card's centre, so the upper edge is at CARD.y / 2 = 250.
StatsGroup* Column(rt::GameObject* grid, int type) {
    const auto t = static_cast<std::size_t>(type);
    rt::GameObject* card =
        WindowParts::Picture("Stats Column " + std::to_string(type), grid, CARD_PICTURE, CARD)->gameObject;
    auto* group = card->AddComponent<StatsGroup>();
    const float top = CARD.y / 2;
    const float width = CARD.x - 2 * CARD_INSET;
    // Wrapping is off because the label is only 44 high: a long heading such as "CUMULATIVE VEGAS"
    // has to stay on one line.
    WindowParts::Label("Type", card, SCORING[t], TYPE_SIZE, L::TITLE_COLOR, {width, 44}, {0, top - 40},
                       rt::TextAnchor::MiddleCenter, rt::Font::Bold())
        ->SetWrap(false);
    WindowParts::Label("Draw", card, DRAW[t], DRAW_SIZE, L::SOFT_COLOR, {width, 36}, {0, top - 80});
    // Centre of the first row: 250 - 104 - 23 = 123. Seven steps of 46 put the last one at -199,
    // its lower edge at -222, 28 above the card's edge.
    float y = top - CARD_HEADER - LINE / 2;
    for (const Line& line : LINES) {
        WindowParts::Label(std::string("Caption ") + line.field, card, line.caption, LINE_SIZE, L::SOFT_COLOR,
                           {width, LINE}, {0, y}, rt::TextAnchor::MiddleLeft);
        // The value shares the caption's rectangle and differs in alignment, left against right,
        // so a long caption and a long value could meet in the middle of the 364 units.
        group->*line.text = WindowParts::Label(std::string("Value ") + line.field, card, "0", LINE_SIZE,
                                               L::BODY_COLOR, {width, LINE}, {0, y}, rt::TextAnchor::MiddleRight,
                                               rt::Font::Bold());
        y -= LINE;
    }
    return group;
}

// Returns the number's text, not the badge: the text carries the plain name, such as
// "StatsCrowns", and its background is "StatsCrownsBadge". Neither the background nor the icon is
// a raycast target, so they don't catch touches.
rt::Text* Badge(rt::GameObject* footer, const std::string& name, const char* icon) {
    rt::Image* badge = WindowParts::Picture(name + "Badge", footer, BADGE_PICTURE, BADGE);
    badge->SetRaycastTarget(false);
    badge->gameObject->AddComponent<rt::LayoutElement>()->preferredWidth = BADGE.x;
    // The icon's centre is at -125 + 24 + 36 = -65, so it ends at -29. The number is 120 wide
    // around 40 and starts at -20, which leaves 9 between them.
    WindowParts::Picture("Icon", badge->gameObject, icon, BADGE_ICON, {-BADGE.x / 2 + 24 + BADGE_ICON.x / 2, 2})
        ->SetRaycastTarget(false);
    return WindowParts::Label(name, badge->gameObject, "0", BADGE_SIZE, L::BODY_COLOR, {BADGE.x - 130, BADGE.y},
                              {40, 0}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
}

} // namespace

rt::GameObject* StatsScreenBuilder::Build(rt::GameObject* parent) {
    const ScreenParts::ScrollScreen s =
        ScreenParts::ScrollWindow(StatsScreen::OBJECT_NAME, parent, "STATISTICS", {}, FOOTER, true);
    auto* screen = s.window->AddComponent<StatsScreen>();
    // The name has to match the child that ScrollWindow made for this window, since the result is
    // used at once.
    s.panel->FindChild(std::string(StatsScreen::OBJECT_NAME) + " Back")
        ->AddComponent<rt::Button>()
        ->onClick.AddListener([screen] { screen->OnBack(); });

    rt::GameObject* grid = rt::GameObject::Create("Columns", s.content);
    // Anchors and pivot at the top centre keep the grid's upper edge in place while rows are added
    // below, and keep it centred for either column count.
    grid->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    grid->Transform().SetPivot({0.5f, 1});
    auto* layout = grid->AddComponent<rt::GridLayoutGroup>();
    layout->cellSize = CARD;
    layout->spacing = CARD_SPACING;
    layout->constraint = rt::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = PORTRAIT_COLUMNS;
    auto* fit = grid->AddComponent<rt::ContentSizeFitter>();
    // Only the width is fitted, to 2 * 420 + 30 = 870 for two columns and 1320 for three. The
    // scroll height is worked out in the lambda below.
    fit->horizontalFit = rt::ContentSizeFitter::FitMode::PreferredSize;
    for (int type = 0; type < StatsScreen::COUNT_GAME_TYPE; ++type) {
        screen->statsGroups[static_cast<std::size_t>(type)] = Column(grid, type);
    }
    // The content is as tall as the grid's rows, so the list scrolls over all of them.
    auto columns = [screen, layout, content = s.content](bool portrait) {
        layout->constraintCount = portrait ? PORTRAIT_COLUMNS : LANDSCAPE_COLUMNS;
        for (std::size_t i = 0; i < LANDSCAPE_ORDER.size(); ++i) {
            // Position i receives this type: in landscape position 1 takes type 2 (Vegas Draw 1),
            // in portrait type 1. Going upward through the positions matters, because placing a
            // card then shifts only cards behind it and leaves the finished ones alone.
            const auto type = static_cast<std::size_t>(portrait ? static_cast<int>(i) : LANDSCAPE_ORDER[i]);
            if (StatsGroup* group = screen->statsGroups[type].Get()) {
                group->gameObject->SetSiblingIndex(static_cast<int>(i));
            }
        }
        // Division rounded up, so a part-filled row counts: (6 + 1) / 2 = 3 rows in portrait and
        // (6 + 2) / 3 = 2 in landscape. The heights are 3 * 500 + 2 * 30 = 1560 and 1030, before
        // the gap.
        const int rows = (StatsScreen::COUNT_GAME_TYPE + layout->constraintCount - 1) / layout->constraintCount;
        const float height = static_cast<float>(rows) * CARD.y + static_cast<float>(rows - 1) * CARD_SPACING.y;
        content->Transform().SetSizeDelta({0, height + S::BODY_GAP});
    };
    s.frame->onShapeChanged = columns;
    // Lays the cards out for portrait right away, so that the content has a height before
    // onShapeChanged is first called.
    columns(true);

    screen->textCrowns = Badge(s.footer, "StatsCrowns", CROWN_PICTURE);
    screen->textTropy = Badge(s.footer, "StatsTrophies", TROPHY_PICTURE);
    ScreenParts::Button(s.footer, "Stats Reset", "RESET", RESET_SKIN, [screen] { screen->OnResetStats(); },
                        S::SMALL_BUTTON);
    return s.window;
}
