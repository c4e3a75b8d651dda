#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "runtime/RectTransform.h"
#include "runtime/Screen.h"
#include "tests/e2e/GameSession.h"
#include "view/board/BoardScene.h"
#include "view/board/DanceIniter.h"
#include "view/board/DanceManager.h"
#include "view/board/DancerData.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

// Two wins in a row with the win animation on: each plays the next choreography; the player watches, then
// taps to end it, and the result window follows.
class DanceTest : public GameSession {
protected:
    static constexpr float WIN_POPUP_SECONDS = 6;
    static constexpr float FRAME = 1.0f / 60;
    static constexpr int CARDS = Dance::DanceManager::CARD_COUNT;

    Dance::DanceManager* Manager() const {
        rt::GameObject* dance = Find(BoardScene::DANCE_OBJECT_NAME);
        return dance != nullptr ? dance->GetComponent<Dance::DanceManager>() : nullptr;
    }
    DanceIniter* Initer() const {
        rt::GameObject* dance = Find(BoardScene::DANCE_OBJECT_NAME);
        return dance != nullptr ? dance->GetComponent<DanceIniter>() : nullptr;
    }
    // The claps played so far in this process.
    static std::size_t Claps() {
        const auto played = Played();
        return static_cast<std::size_t>(std::count_if(played.begin(), played.end(), [](const std::string& clip) {
            return clip.starts_with("claps");
        }));
    }
    // Every dancing card lies fully on the screen; answers how many distinct places they take.
    std::size_t CardsOnScreen() const {
        const rt::Vector2 size = rt::Screen::Size();
        std::set<std::pair<int, int>> places;
        for (const auto& card : Manager()->CardObjects()) {
            EXPECT_TRUE(card->ActiveInHierarchy());
            const rt::Rect r = card->Transform().WorldRect();
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= size.x + 0.5f &&
                        r.y + r.height <= size.y + 0.5f)
                << card->Name() << " at " << r.x << ", " << r.y;
            places.insert({static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y))});
        }
        return places.size();
    }

    void WinAndWatch(const std::string& tag, int dance) {
        GameSettings& settings = GameSettings::Instance();
        ASSERT_TRUE(settings.isCongratsScreenSet) << "the win animation is on";
        const int counter = settings.danceCurrentCounter;
        const std::size_t clapsBefore = Claps();
        PlaySolutionByHand();
        ASSERT_TRUE(Stage().managerLogic->isGameWin) << Moves();

        // The win pop-up closes by itself, then the dance starts with the claps.
        ASSERT_NE(Manager(), nullptr);
        for (float waited = 0; waited < WIN_POPUP_SECONDS && !Manager()->IsAnimate(); waited += FRAME)
            Wait(FRAME);
        ASSERT_TRUE(Manager()->IsAnimate());
        EXPECT_EQ(Claps(), clapsBefore + 1);
        EXPECT_EQ(Find(CardName(1)), nullptr) << "the table's cards are hidden";
        EXPECT_EQ(settings.danceCurrentCounter, counter + 1);
        EXPECT_EQ(Initer()->dancerData->Count(), static_cast<int>(DanceIniter::Choreography(counter).size()));

        // 1 s, 5 s and 15 s into the dance.
        const std::string name = tag + "-dance" + std::to_string(dance) + "-";
        Wait(1);
        Shot(name + "1s");
        CardsOnScreen();
        Wait(4);
        Shot(name + "5s");
        EXPECT_TRUE(Manager()->IsCircleAnimate());
        CardsOnScreen();
        Wait(10);
        Shot(name + "15s");
        EXPECT_GT(CardsOnScreen(), static_cast<std::size_t>(CARDS / 2)) << "the cards are spread on the tracks";

        // A tap anywhere ends the dance; the result window follows while the cards fly off.
        const rt::Vector2 size = rt::Screen::Size();
        Run("tapat " + std::to_string(size.x / 2) + " " + std::to_string(size.y / 2) + "\nwait 0.2\n");
        EXPECT_TRUE(Manager()->IsOutsideFlying());
        Wait(0.5f);
        EXPECT_FALSE(Manager()->IsAnimate());
        for (const auto& card : Manager()->CardObjects())
            EXPECT_FALSE(card->ActiveSelf());
        ASSERT_NE(Find("Result New Game"), nullptr);
        Shot(name + "result");
    }

    // Between the wins the player deals again from the result window, or closes the app and starts it again.
    void TwoWins(rt::Vector2 size, const std::string& tag, bool restart) {
        screen = size;
        StartGame();
        Wait(DEAL_SECONDS);
        ASSERT_NE(StageManager::Instance(), nullptr);
        WinAndWatch(tag, 0);
        if (HasFatalFailure())
            return;
        if (restart) {
            QuitGame();
            StartGame();
            Wait(DEAL_SECONDS);
            EXPECT_EQ(GameSettings::Instance().danceCurrentCounter, 1) << "the counter was stored";
        } else {
            Run("tap \"Result New Game\"\nwait 3\n");
        }
        EXPECT_EQ(Moves(), "Moves:0");
        WinAndWatch(tag, 1);
    }
};

TEST_F(DanceTest, TwoWinsInPortraitPlayTheFirstTwoChoreographiesAndATapEndsEach) {
    TwoWins({1080, 1920}, "portrait", false);
}

TEST_F(DanceTest, TwoWinsInLandscapeAcrossARestartPlayTheFirstTwoChoreographies) {
    TwoWins({1920, 1080}, "landscape", true);
}

TEST_F(DanceTest, WithTheWinAnimationSwitchedOffTheResultFollowsTheWinPopUpWithoutADance) {
    StartGame();
    Wait(DEAL_SECONDS);
    // The player switches the win animation off on the settings screen, scrolling its list to the row.
    Run("tap ButtonOptions\nwait 1\n");
    Reveal("Settings WinAnimation");
    Run("tap \"Settings WinAnimation\"\nwait 0.2\ntap \"SettingsScreen Back\"\nwait 1\n");
    ASSERT_FALSE(GameSettings::Instance().isCongratsScreenSet);
    const int counter = GameSettings::Instance().danceCurrentCounter;
    const std::size_t clapsBefore = Claps();
    PlaySolutionByHand();
    ASSERT_TRUE(Stage().managerLogic->isGameWin) << Moves();
    Wait(WIN_POPUP_SECONDS);
    EXPECT_NE(Find("Result New Game"), nullptr);
    EXPECT_FALSE(Manager()->IsAnimate());
    EXPECT_EQ(Claps(), clapsBefore);
    EXPECT_EQ(GameSettings::Instance().danceCurrentCounter, counter) << "no dance, no step of the cycle";
}

} // namespace
