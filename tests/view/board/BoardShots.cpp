// Renders the board headless into PNG files for a look: the dealt table in portrait and landscape, a long
// column compressed in landscape, a drag in progress, each face style and a won table.
//   board_shots OUTPUT_FOLDER
#include "calendar/CalendarParser.h"
#include "engine/Solitaire.h"
#include "persistence/GameSettings.h"
#include "runtime/Engine.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/InputEvent.h"
#include "runtime/SoftwareRenderer.h"
#include "runtime/platform/PreferenceStore.h"
#include "runtime/platform/TextResource.h"
#include "view/board/BoardLinks.h"
#include "view/board/BoardScene.h"
#include "view/board/CardItem.h"
#include "view/board/SolitaireStageViewHelperClass.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr rt::Vector2 PORTRAIT{1080, 1920};
constexpr rt::Vector2 LANDSCAPE{1920, 1080};

// Row r of column c is face down while r < c, face up at r == c and blank below. Column 3
// therefore gets "0" in rows 0 to 2, "1" in row 3 and " " in rows 4 to 6; over the seven columns
// that makes 1 + 2 + ... + 7 = 28 dealt cards.
DealContract Contract() {
    const std::string down = "0";
    const std::string up = "1";
    const std::string none = " ";
    DealContract grid;
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            grid[r][c] = r < c ? down : (r == c ? up : none);
        }
    }
    return grid;
}

// Uses the first line of the deal file and lets the engine's own Solitaire object turn the parsed
// deck into the starting order, so each run shows the same table. The path is relative, so the
// program has to be started from the directory that contains tests/.
std::vector<SolitaireEngine::Card> PreparedDeck() {
    std::ifstream in("tests/view/board/deals/draw1.txt");
    std::string deck;
    std::getline(in, deck);
    SolitaireEngine::Solitaire game(CalendarParser::DeckParse(deck), {});
    return game.GetStartingCards();
}

// One picture to take. The name becomes the file name, screen sizes both the headless backend and
// the PNG, and faces goes into the settings before the board is built. Whatever state play leaves
// the engine in is what gets rendered.
struct Shot {
    std::string name;
    rt::Vector2 screen;
    int faces = 1;
    std::function<void(rt::Engine&, SolitaireStageViewHelperClass&)> play;
};

void Deal(rt::Engine& engine, SolitaireStageViewHelperClass& board) {
    board.Init(-1, -100, {-101, -102, -103, -104}, {-105, -106, -107, -108, -109, -110, -111}, PreparedDeck(),
               Contract());
    // Simulated time, not a real wait: the deal has to be laid out before the callers move cards
    // or touch the table.
    engine.StepSeconds(2.5);
}

// Every card face up in rank order on the columns, so a face style shows all its pictures.
void Spread(rt::Engine& engine, SolitaireStageViewHelperClass& board) {
    // The all-blank contract makes Init create the cards without dealing them, so the columns are
    // empty for the placement below.
    board.Init(-1, -100, {-101, -102, -103, -104}, {-105, -106, -107, -108, -109, -110, -111}, PreparedDeck(),
               [] {
                   DealContract none;
                   for (auto& row : none) {
                       row.fill(" ");
                   }
                   return none;
               }());
    board.MoveToHeap();
    // One row for each column, listed from the column's root towards its front card.
    const int shown[7][4] = {{13, 12, 11, 10}, {1, 2, 3, 4},   {5, 6, 7, 8}, {9, 10, 11, 12},
                             {13, 1, 12, 2},   {11, 3, 10, 4}, {6, 7, 8, 9}};
    for (int c = 0; c < 7; ++c) {
        for (int k = 0; k < 4; ++k) {
            // Shifting the suit by column and position asks for four different suits in each
            // column: column 2 wants 5 of suit 2, 6 of suit 3, 7 of suit 0 and 8 of suit 1.
            const int suit = (c + k) % 4;
            CardItem* card = nullptr;
            for (auto& [id, ref] : board.cardsOnStage) {
                // The map also holds the roots of the stacks, which must not be picked up as
                // cards.
                if (ref && !ref->isRoot && ref->Rank == shown[c][k] && ref->Suit == suit) {
                    card = ref.Get();
                }
            }
            // A card with a parent already lies on a column and stays there. Column 4 asks for
            // rank 13 of suit 0, which column 0 has taken, and also finds its 1 and 12 used, so it
            // shows just its 2.
            if (card == nullptr || card->parentCard) {
                continue;
            }
            card->openCard(true);
            // The end of the column is looked up again for each card; it is the root at first and
            // then the card placed last.
            board.MoveCard(card, board.tableuStacks[static_cast<std::size_t>(c)]->getChildestCard(), false,
                           nullptr);
        }
    }
    engine.StepSeconds(0.5);
}

} // namespace

// The deal, then six cards drawn face up onto the waste, which fans its top three.
void FanWaste(rt::Engine& engine, SolitaireStageViewHelperClass& board) {
    Deal(engine, board);
    for (int i = 0; i < 6; ++i) {
        // The stock's last card is fetched anew in each round, because the previous one has been
        // moved to the waste.
        CardItem* card = board.GetStockStack()->getChildestCard();
        card->openCard(true);
        board.MoveCard(card, board.GetDeckStack()->getChildestCard(), true, nullptr);
        engine.StepSeconds(0.3);
    }
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: board_shots OUTPUT_FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<Shot> shots = {
        {"portrait-deal", PORTRAIT, 1, Deal},
        {"tablet-portrait-deal", {1536, 2048}, 1, Deal},
        {"landscape-4k-deal", {3840, 2160}, 0, Deal},
        {"portrait-left-hand-waste", PORTRAIT, 2,
         [](rt::Engine& engine, SolitaireStageViewHelperClass& board) {
             // The setting changes after the board has been built, so the layout is refreshed by
             // hand, and before the deal so that the cards go to the new places.
             GameSettings::Instance().isHandSet = true;
             board.refreshOrientationLayout();
             Deal(engine, board);
             for (int i = 0; i < 4; ++i) {
                 CardItem* card = board.GetStockStack()->getChildestCard();
                 card->openCard(true);
                 board.MoveCard(card, board.GetDeckStack()->getChildestCard(), true, nullptr);
                 engine.StepSeconds(0.3);
             }
         }},
        {"landscape-deal", LANDSCAPE, 1, Deal},
        {"portrait-four-colour-waste", PORTRAIT, 2, FanWaste},
        {"landscape-four-colour-waste", LANDSCAPE, 2, FanWaste},
        {"portrait-large-index-waste", PORTRAIT, 1, FanWaste},
        {"landscape-large-index-waste", LANDSCAPE, 1, FanWaste},
        {"landscape-long-column", LANDSCAPE, 1,
         [](rt::Engine& engine, SolitaireStageViewHelperClass& board) {
             Deal(engine, board);
             board.isNewGame = false;
             // Column 6 already holds 7 cards from the deal, so 12 more make it 19 long. The cards
             // come off the stock in order, whatever their rank.
             for (int i = 0; i < 12; ++i) {
                 CardItem* card = board.GetStockStack()->getChildestCard();
                 card->openCard(true);
                 board.MoveCard(card, board.tableuStacks[6]->getChildestCard(), true, nullptr);
                 engine.StepSeconds(0.3);
             }
             engine.StepSeconds(1);
         }},
        {"portrait-drag", PORTRAIT, 1,
         [](rt::Engine& engine, SolitaireStageViewHelperClass& board) {
             Deal(engine, board);
             const rt::Vector3 from = board.tableuStacks[3]->getChildestCard()->transform->Position();
             engine.Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerDown, from.XY()));
             engine.StepFrames(1);
             // Twelve small moves with a frame after each let the board follow the pointer, which
             // ends 300 units along x and 480 down in y from the start. No release is injected, so
             // the card is still held when the picture is taken.
             for (int i = 1; i <= 12; ++i) {
                 const rt::Vector2 at{from.x + 25.0f * static_cast<float>(i),
                                      from.y - 40.0f * static_cast<float>(i)};
                 engine.Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerMove, at));
                 engine.StepFrames(1);
             }
         }},
        {"salute", PORTRAIT, 0,
         [](rt::Engine& engine, SolitaireStageViewHelperClass& board) {
             Deal(engine, board);
             CardItem* top = board.tableuStacks[3]->getChildestCard();
             board.MoveCard(top, board.foundationStacks[1]->getChildestCard(), true, nullptr);
             // The wait picks the moment that is shown, so changing it changes the picture.
             engine.StepSeconds(0.45);
         }},
        {"faces-classic", PORTRAIT, 0, Spread},
        {"faces-large-index", PORTRAIT, 1, Spread},
        {"faces-four-colour", PORTRAIT, 2, Spread},
        {"landscape-faces-large-index", LANDSCAPE, 1, Spread},
        {"won-table", PORTRAIT, 0,
         [](rt::Engine& engine, SolitaireStageViewHelperClass& board) {
             Deal(engine, board);
             board.MoveToHeap();
             // Ranks run in the outer loop so that each foundation f is built from 1 up to 13 in
             // suit f, all four growing together.
             for (int rank = 1; rank <= 13; ++rank) {
                 for (std::size_t f = 0; f < 4; ++f) {
                     const int suit = static_cast<int>(f);
                     for (auto& [id, ref] : board.cardsOnStage) {
                         if (ref && !ref->isRoot && ref->Rank == rank && ref->Suit == suit) {
                             ref->openCard(true);
                             board.MoveCard(ref.Get(), board.foundationStacks[f]->getChildestCard(), false,
                                            nullptr);
                         }
                     }
                 }
                 engine.StepSeconds(0.1);
             }
             engine.StepSeconds(0.7);
         }},
    };
    // The program works on an in-memory store, so stored preferences stay untouched. The previous
    // store is kept here and put back at the end.
    auto store = rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory());
    int failures = 0;
    for (const Shot& shot : shots) {
        auto backend = std::make_unique<rt::HeadlessBackend>(shot.screen);
        rt::Engine engine(std::move(backend));
        // Settings are loaded again for each shot because a play function may change them, as the
        // left-hand one does; otherwise the change would carry over into later pictures.
        GameSettings::SetInstance(
            GameSettings::FromAssetJson(rt::platform::TextResource::Load("GameSettings.json")));
        GameSettings::Instance().visualCardFacesSet = shot.faces;
        GameSettings::Instance().isEffectSet = true;
        BoardScene::Objects objects = BoardScene::Build();
        engine.StepFrames(1);
        shot.play(engine, *objects.board);
        std::string error;
        const std::string path = folder + "/" + shot.name + ".png";
        // A picture that cannot be saved is reported and counted, but the rest are still rendered;
        // the exit code then becomes 1, while 2 stands for a missing argument.
        if (!rt::SoftwareRenderer::SavePng(engine, shot.screen, path, error)) {
            std::cerr << path << ": " << error << "\n";
            ++failures;
        } else {
            std::cout << path << "\n";
        }
    }
    GameSettings::SetInstance(nullptr);
    rt::platform::PreferenceStore::ReplaceCurrent(std::move(store));
    return failures == 0 ? 0 : 1;
}
