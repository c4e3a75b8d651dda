#include "engine/ContractCommand.h"
#include "game/StageManager.h"
#include "runtime/Rect.h"
#include "runtime/RectTransform.h"
#include "tests/e2e/GameSession.h"

#include <cmath>
#include <string>

namespace {

using SolitaireEngine::ContractCommand;

constexpr int MAX_KEYS = 60;
constexpr int NO_CARD = -1;

// The table played with the keyboard only, as a player at a laptop would: watching where the focus is and
// pressing the arrow that brings it nearer to the card they want.
class KeyboardPlayTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        StartDealtGame();
    }

    rt::Rect RectOf(const std::string& name) const {
        rt::GameObject* object = Find(name);
        return object != nullptr ? object->Transform().WorldRect() : rt::Rect{};
    }

    // Presses arrows until the focus frames `id` (a card or a pile's base); false when it never gets there.
    bool FocusOn(int id) {
        if (Find("KeyboardFocus") == nullptr) {
            Run("key Down\n");  // the first key shows the focus where it is
        }
        for (int i = 0; i < MAX_KEYS; ++i) {
            const rt::Rect target = RectOf(CardName(id));
            const rt::Vector2 at = RectOf("KeyboardFocus").Center();
            const rt::Vector2 to = target.Center();
            const float dx = to.x - at.x;
            const float dy = to.y - at.y;
            if (std::abs(dx) < 1 && std::abs(dy) < 1) {
                return true;
            }
            // The piles lie in two rows: the stock's and the columns'.
            const float topRow = RectOf(CardName(STOCK_ID)).Center().y;
            const bool focusOnTop = std::abs(at.y - topRow) < target.height / 2;
            const bool targetOnTop = std::abs(to.y - topRow) < target.height / 2;
            const char* key = focusOnTop != targetOnTop ? (targetOnTop ? "Up" : "Down")
                              : std::abs(dx) >= 1   ? (dx > 0 ? "Right" : "Left")
                                                    : (dy > 0 ? "Up" : "Down");
            Run(std::string("key ") + key + "\n");
        }
        return false;
    }

    // A free move, drawing from the stock with Space until one shows; idFrom is -1 when the stock runs out first.
    ContractCommand DrawUntilAMove() {
        ContractCommand move = FreeMove();
        for (int draws = 0; move.idFrom == NO_CARD && draws < MAX_DRAWS && !StockIsEmpty(); ++draws) {
            Run("key Space\nwait 0.5\n");
            move = FreeMove();
        }
        return move;
    }
};

TEST_F(KeyboardPlayTest, ArrowsAndEnterMoveACardSpaceDrawsAndUndoTakesItBack) {
    // Space draws from the stock like a tap on it.
    const std::string before = Table();
    Run("key Space\nwait 0.5\n");
    EXPECT_NE(Table(), before);
    EXPECT_EQ(Moves(), "Moves:1");

    const ContractCommand move = DrawUntilAMove();
    ASSERT_NE(move.idFrom, NO_CARD) << Table();
    const int from = ParentId(move.idFrom);
    ASSERT_TRUE(FocusOn(move.idFrom)) << Table();
    Run("key Enter\n");
    EXPECT_NE(Find("KeyboardPicked"), nullptr);
    ASSERT_TRUE(FocusOn(move.idTo)) << Table();
    Run("key Enter\nwait 0.5\n");
    EXPECT_EQ(ParentId(move.idFrom), move.idTo) << Table();
    EXPECT_EQ(Find("KeyboardPicked"), nullptr);

    Run("key U\nwait 0.5\n");
    EXPECT_EQ(ParentId(move.idFrom), from) << Table();
}

TEST_F(KeyboardPlayTest, EscapePutsAPickedCardBackAndKeepsTheGameCtrlZUndoes) {
    Run("key D\nwait 0.5\n");
    const ContractCommand move = DrawUntilAMove();
    ASSERT_NE(move.idFrom, NO_CARD) << Table();
    const std::string drawn = Table();
    ASSERT_TRUE(FocusOn(move.idFrom));
    Run("key Enter\nkey Escape\nwait 0.5\n");
    // The table is still there, the card where it was, nothing picked up.
    ASSERT_NE(Find("StageManager"), nullptr);
    EXPECT_EQ(Find("KeyboardPicked"), nullptr);
    EXPECT_EQ(Table(), drawn);

    Run("key Control+Z\nwait 0.5\n");
    EXPECT_NE(Table(), drawn);
}

} // namespace
