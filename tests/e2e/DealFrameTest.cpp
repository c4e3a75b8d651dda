#include "game/DebugGame.h"
#include "runtime/AutomationDriver.h"
#include "runtime/GameObject.h"
#include "runtime/InputEvent.h"
#include "tests/e2e/GameSession.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Touches that arrive in the very frame a new deal starts, and while it is being laid out: the board and the
// rules engine must still hold the same cards in the same places once it is on the table.
class DealFrameTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        StartGame();
        rt::GameObject* checker = rt::GameObject::Create("DebugGame");
        checker->AddComponent<DebugGame>();
        rt::GameObject::DontDestroyOnLoad(checker);
        Wait(DEAL_SECONDS);
        // A game in progress: the new deal replaces one with a drawn stock.
        Run(TAP_STOCK);
    }

    rt::Vector2 PointOf(const std::string& name) {
        rt::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        const auto point = object != nullptr ? rt::AutomationDriver::TouchPoint(*engine, *object) : std::nullopt;
        EXPECT_TRUE(point.has_value()) << name;
        return point.value_or(rt::Vector2{});
    }

    void Pointer(rt::InputEvent::Kind kind, rt::Vector2 at) { engine->Inject(rt::InputEvent::Pointer(kind, at)); }

    // Presses `button`; in the frame of its release (which starts the deal) the finger comes down on the
    // stock, and it is released `holdFrames` later.
    // (The stock's place is taken before the menu opens: the open menu keeps the table from being touched.)
    void ReleaseAndPressStock(rt::Vector2 stock, const std::string& button, int holdFrames) {
        const rt::Vector2 at = PointOf(button);
        Pointer(rt::InputEvent::Kind::PointerDown, at);
        engine->StepFrames(1);
        Pointer(rt::InputEvent::Kind::PointerUp, at);
        Pointer(rt::InputEvent::Kind::PointerDown, stock);
        engine->StepFrames(holdFrames);
        Pointer(rt::InputEvent::Kind::PointerUp, stock);
        engine->StepFrames(1);
    }

    // Taps the stock, and drags from the table below it, every few frames while the deal is laid out (the
    // stock's place is taken before: the table is covered while it is dealt).
    void TouchDuringTheDeal(rt::Vector2 stock) {
        for (int frame = 0; frame < 90; frame += 3) {
            Pointer(rt::InputEvent::Kind::PointerDown, stock);
            engine->StepFrames(1);
            Pointer(rt::InputEvent::Kind::PointerUp, stock);
            Pointer(rt::InputEvent::Kind::PointerDown, {stock.x, stock.y - 400});
            engine->StepFrames(1);
            Pointer(rt::InputEvent::Kind::PointerMove, {stock.x - 300, stock.y - 600});
            Pointer(rt::InputEvent::Kind::PointerUp, {stock.x - 300, stock.y - 600});
            engine->StepFrames(1);
        }
    }

    void ExpectBoardAndEngineAgree(const std::string& how) {
        Wait(DEAL_SECONDS);
        ASSERT_NE(DebugGame::instance, nullptr);
        EXPECT_EQ(DebugGame::instance->MachedCardsCount(), DebugGame::CARD_COUNT) << how << "\n" << Table();
        // The game goes on from there: a draw is a draw on both sides.
        Run(TAP_STOCK);
        EXPECT_EQ(DebugGame::instance->MachedCardsCount(), DebugGame::CARD_COUNT) << how << " then a draw";
    }
};

TEST_F(DealFrameTest, AStockTouchInTheFrameOfANewDealOrARestartChangesNothing) {
    struct Case {
        const char* button;
        int holdFrames;
    };
    const std::vector<Case> cases = {
        {"MenuRandomShuffle", 1}, {"MenuWinningDeal", 1}, {"MenuRestartThisGame", 1}, {"MenuRandomShuffle", 20}};
    for (const Case& c : cases) {
        const rt::Vector2 stock = PointOf(CardName(STOCK_ID));
        Run("tap ButtonNewGame\nwait 0.5\n");
        ReleaseAndPressStock(stock, c.button, c.holdFrames);
        ExpectBoardAndEngineAgree(std::string(c.button) + " held " + std::to_string(c.holdFrames));
    }
}

TEST_F(DealFrameTest, TouchesWhileTheDealIsLaidOutChangeNothing) {
    for (const char* button : {"MenuRandomShuffle", "MenuRestartThisGame"}) {
        const rt::Vector2 stock = PointOf(CardName(STOCK_ID));
        Run("tap ButtonNewGame\nwait 0.5\ntap " + std::string(button) + "\n");
        TouchDuringTheDeal(stock);
        ExpectBoardAndEngineAgree(button);
    }
}

} // namespace
