/*
 * Checks how DebugGame compares the cards a board reports with those the rules engine reports.
 * Both sides read one Solitaire, so they agree until a test makes BoardCards alter its copy. The
 * tests step the engine's clock, then read the match count, the captured log or the thrown error.
 */
#include <gtest/gtest.h>

#include "engine/Solitaire.h"
#include "game/DebugGame.h"
#include "game/SolitaireDebugGame.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/platform/LogCapture.h"
#include "tests/commands/DealFixture.h"

namespace {

using SolitaireEngine::IDebugCardInfo;

// The engine's cards as a board would report them, with the faces of chosen cards shown the other way.
class BoardCards : public IDebugGame {
public:
    explicit BoardCards(const SolitaireEngine::Solitaire& game) : solitaire(game) {}
    std::vector<IDebugCardInfo> GetAllCards() const override {
        auto cards = solitaire.GetAllCards();
        for (auto& card : cards) {
            // Only the copied list is changed, so the logic side still reports the true face.
            if (card.id == flippedId) card.isOpen = !card.isOpen;
        }
        if (dropLast) cards.pop_back();
        return cards;
    }
    int flippedId = -1;
    bool dropLast = false;

private:
    const SolitaireEngine::Solitaire& solitaire;
};

class DebugGameTest : public ::testing::Test {
protected:
    std::size_t Count(const std::string& prefix) const {
        std::size_t n = 0;
        // rfind with position 0 matches only at the start of a line, so this counts lines that
        // begin with the prefix.
        for (const auto& line : log.Lines()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    rt::Engine engine{std::make_unique<rt::HeadlessBackend>()};
    DebugGame* debug = rt::GameObject::Create("Debug")->AddComponent<DebugGame>();
    SolitaireEngine::Solitaire solitaire{DealFixture::RunDeal(false), {}};
    SolitaireDebugGame logic{solitaire};
    BoardCards board{solitaire};
    rt::platform::LogCapture log;
};

TEST_F(DebugGameTest, AgreeingSidesMatchAllCardsAfterTheStartDelay) {
    EXPECT_EQ(DebugGame::instance, debug);
    solitaire.ShiftDeck();
    debug->StartTesting(&board, &logic);
    // The start delay ends between 1.9 and 3.4 seconds.
    engine.StepSeconds(1.9);
    EXPECT_FALSE(debug->init);
    engine.StepSeconds(1.5);
    EXPECT_TRUE(debug->init);
    EXPECT_EQ(debug->MachedCardsCount(), 52);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DebugGameTest, AWasteCardShownFaceDownIsReportedEveryCheck) {
    board.flippedId = solitaire.ShiftDeck();
    debug->StartTesting(&board, &logic);
    // 4.1 seconds are enough for two checks, each logging the card and a matched count of 52 - 1 =
    // 51.
    engine.StepSeconds(4.1);
    EXPECT_EQ(Count("Cards not equal: \nView:   Card Id: " + std::to_string(board.flippedId)), 2u);
    EXPECT_EQ(Count("DEBUG: Mached Cards Test Error: matched count 51"), 2u);
    debug->StopTesting();
    engine.StepSeconds(2);
    EXPECT_EQ(Count("DEBUG: Mached Cards Test Error"), 2u);
}

TEST_F(DebugGameTest, DifferentCardCountsAreAnError) {
    board.dropLast = true;
    debug->StartTesting(&board, &logic);
    try {
        // Called directly, without stepping the clock, so that the error reaches this try block.
        debug->CountCardsTest();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Error count cards View cards: 51 Logic: 52");
    }
}

} // namespace
