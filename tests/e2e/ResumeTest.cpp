#include "calendar/CalendarIOManager.h"
#include "game/DebugGame.h"
#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "stats/StatsSettings.h"
#include "tests/e2e/GameSession.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using SolitaireEngine::ContractCommand;

constexpr int ACTIONS = 10;
constexpr int MAX_ACTIONS = 80;
constexpr int CHILD_TIMEOUT_MS = 120000;
constexpr int DAILY_DAY = 12;
constexpr int DAILY_MONTH = 3;
constexpr int DAILY_YEAR = 2026;

// What a game in progress shows: the table, the read-outs and how many steps undo can take back.
struct Progress {
    std::string dealt;
    std::string table;
    std::string moves;
    // The score as last saved: the status is written when a card settles, so a time penalty after that is not
    // in it.
    std::string score;
    int steps = 0;
};

class ResumeTest : public GameSession {
protected:
    // Runs `play` in a child process and kills that with SIGKILL once `play` has got through (answered true), as a
    // machine might at that instant; `signalled` tells whether it got through in time.
    void PlayThenKill(const std::function<bool()>& play, bool& signalled) {
        signalled = false;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            if (!play())
                ::_exit(1);
            const char done = 'd';
            [[maybe_unused]] const auto written = ::write(ready[1], &done, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        pollfd wait{ready[0], POLLIN, 0};
        char done = 0;
        signalled = ::poll(&wait, 1, CHILD_TIMEOUT_MS) == 1 && ::read(ready[0], &done, 1) == 1;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
    }

    // A number of the stored status record.
    std::string StoredStatus(const std::string& member) {
        const std::string stored = Run("pref StatusInMatch\n");
        const auto at = stored.find("\"" + member + "\":");
        if (at == std::string::npos)
            return "?";
        const auto from = at + member.size() + 3;
        return stored.substr(from, stored.find_first_of(",}", from) - from);
    }

    int MovesCount() const { return std::stoi(Moves().substr(Moves().find(':') + 1)); }

    // At least ten accepted actions with every kind among them: draws, a recycle, moves by tap and by drop,
    // and an undo last. Answers the table and how many steps are left to undo.
    Progress PlayMixed() {
        Progress progress;
        progress.dealt = Table();
        enum Kind { Draw, Tap, Drop };
        int taps = 0, drops = 0, recycles = 0, accepted = 0;
        for (int i = 0; i < MAX_ACTIONS && (accepted < ACTIONS || taps == 0 || drops == 0 || recycles == 0);
             ++i) {
            const int before = MovesCount();
            const ContractCommand move = FreeMove();
            // Every other action a move when one is there, by tap and by drop in turn; otherwise a draw.
            Kind kind = i % 2 == 0 || move.action != ContractCommand::State::Move ? Draw
                        : drops < taps                                            ? Drop
                                                                                  : Tap;
            if (kind == Draw && StockIsEmpty() && recycles > 0)
                continue;
            const bool recycle = kind == Draw && StockIsEmpty();
            if (kind == Tap) {
                Run("tap \"" + CardName(move.idFrom) + "\"\nwait 0.5\n");
            } else if (kind == Drop) {
                DragCard(move.idFrom, move.idTo);
                Wait(SETTLE_SECONDS);
            } else {
                Run(TAP_STOCK);
            }
            if (MovesCount() == before)
                continue;
            ++accepted;
            taps += kind == Tap;
            drops += kind == Drop;
            recycles += recycle;
        }
        EXPECT_GT(taps, 0);
        EXPECT_GT(drops, 0) << "no drop found in this deal";
        EXPECT_GT(recycles, 0);
        Run("tap ButtonUndo\nwait 0.5\n");
        progress.steps = accepted - 1;
        Wait(SETTLE_SECONDS);
        progress.table = Table();
        progress.moves = Moves();
        progress.score = "Score:" + StoredStatus("score");
        EXPECT_EQ(progress.moves, "Moves:" + StoredStatus("move"));
        return progress;
    }

    // The table as it was left, the read-outs going on from there, the rules engine on the same table, and
    // undo back to the deal on both.
    void ExpectResumed(const Progress& left) {
        EXPECT_EQ(Table(), left.table);
        EXPECT_EQ(Moves(), left.moves);
        EXPECT_EQ(TextOf("TextScore"), left.score);
        EXPECT_NE(TextOf("TextTime"), "Time:00:00");
        ASSERT_NE(DebugGame::instance, nullptr);
        EXPECT_EQ(DebugGame::instance->MachedCardsCount(), DebugGame::CARD_COUNT);
        for (int i = 0; i < left.steps; ++i)
            Run("tap ButtonUndo\nwait 0.5\n");
        EXPECT_EQ(Table(), left.dealt);
        EXPECT_EQ(DebugGame::instance->MachedCardsCount(), DebugGame::CARD_COUNT);
    }
};

TEST_F(ResumeTest, AGameQuitInPlayComesBackCardForCardAndUndoesToTheDeal) {
    StartCheckedGame();
    const Progress left = PlayMixed();
    QuitGame();

    StartCheckedGame();
    ExpectResumed(left);
}

TEST_F(ResumeTest, AGameKilledRightAfterItsLastActionComesBackTheSame) {
    const std::filesystem::path record = dataDir / "left.txt";
    bool signalled = false;
    PlayThenKill(
        [&] {
            StartCheckedGame();
            const Progress left = PlayMixed();
            if (HasFailure())
                return false;
            std::ofstream(record) << left.dealt << '\n'
                                  << left.table << '\n'
                                  << left.moves << '\n'
                                  << left.score << '\n'
                                  << left.steps << '\n';
            return true;
        },
        signalled);
    ASSERT_TRUE(signalled) << "the first run did not get through its play";

    Progress left;
    std::ifstream in(record);
    std::getline(in, left.dealt);
    std::getline(in, left.table);
    std::getline(in, left.moves);
    std::getline(in, left.score);
    in >> left.steps;
    StartCheckedGame();
    ExpectResumed(left);
}

TEST_F(ResumeTest, AfterAWinTheNextStartDealsANewGame) {
    StartCheckedGame();
    const auto won = Deal();
    PlaySolutionByHand();
    ASSERT_TRUE(Stage().managerLogic->isGameWin);
    Wait(6);
    QuitGame();

    StartCheckedGame();
    EXPECT_NE(Deal()[0], won[0]);
    EXPECT_EQ(Moves(), "Moves:0");
    EXPECT_FALSE(Stage().managerLogic->isGameWin);
}

// Killed in the frame after the winning move, before the win pop-up: the next start books nothing again and
// shows that game's result, its score as it was booked; an ordinary game goes on to a new deal from it, a daily
// challenge to the calendar with its day won. The start after that is a plain one.
TEST_F(ResumeTest, AWinKilledRightAfterTheWinningMoveShowsItsResultThenGoesOn) {
    const auto gamesWon = [] {
        int won = 0;
        for (const int count : StatsSettings::Instance().gamesWon)
            won += count;
        return won;
    };
    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily challenge" : "ordinary game");
        const std::filesystem::path record = dataDir / "won.txt";
        bool signalled = false;
        PlayThenKill(
            [&] {
                StartCheckedGame();
                if (daily) {
                    GameSettings& settings = GameSettings::Instance();
                    settings.isCalendarGame = true;
                    settings.calendarGameDay = DAILY_DAY;
                    settings.calendarGameMonth = DAILY_MONTH;
                    settings.calendarGameYear = DAILY_YEAR;
                    settings.calendarTryEarnPoints = 1;
                }
                PlaySolutionByHand(false);
                // Before the win pop-up, which forgets the saved match.
                if (HasFailure() || !Stage().solitaire->IsComplete() ||
                    rt::platform::PreferenceStore::Current().GetString("DataInMatch").empty())
                    return false;
                std::ofstream(record) << Stage().managerLogic->score << '\n' << Deal()[0] << '\n';
                return true;
            },
            signalled);
        ASSERT_TRUE(signalled) << "the first run did not win its game";
        std::string score, deal;
        std::ifstream in(record);
        std::getline(in, score);
        std::getline(in, deal);

        StartCheckedGame();
        EXPECT_EQ(gamesWon(), 1);
        const std::string day = CalendarIOManager::RankingKey(DAILY_DAY - 1, DAILY_MONTH, DAILY_YEAR);
        EXPECT_EQ(rt::platform::PreferenceStore::Current().GetInt(day), daily ? 1 : 0);
        if (daily) {
            Shot("resumed-daily-win-result");
            ASSERT_NE(Find("Scroll Continue"), nullptr) << "no daily result after the resumed win";
            EXPECT_EQ(TextOf("DailyDate"), "MARCH 12");
            Run("tap \"Scroll Continue\"\nwait 1\n");
            ASSERT_NE(Find("CalendarScreen"), nullptr);
            Shot("resumed-daily-win-calendar");
            Run("tap \"CalendarScreen Close\"\nwait 2.5\n");
        } else {
            Shot("resumed-win-result");
            ASSERT_NE(Find("Result New Game"), nullptr) << "no result window after the resumed win";
            rt::GameObject* line = Find("ResultRow SCORE");
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(LabelOf(line->FindDescendant("Current")), score);
            Run("tap \"Result New Game\"\nwait 3\n");
            EXPECT_EQ(Find("Result New Game"), nullptr);
        }
        EXPECT_NE(Deal()[0], deal);
        EXPECT_EQ(Moves(), "Moves:0");
        EXPECT_TRUE(Stage().HasLiveGame());
        Run(TAP_STOCK);
        EXPECT_EQ(Moves(), "Moves:1");
        EXPECT_EQ(gamesWon(), 1);
        QuitGame();

        StartCheckedGame();
        EXPECT_EQ(Find("Result New Game"), nullptr);
        EXPECT_EQ(Find("Scroll Continue"), nullptr);
        EXPECT_FALSE(Stage().managerLogic->isGameWin);
        EXPECT_EQ(gamesWon(), 1);
        QuitGame();
        // The next case starts on a fresh data folder.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
}

// The services' small values live under "VorSav": a free hint stored in one run is there in the next.
TEST_F(ResumeTest, AStoredHintAllowanceComesBackAtTheNextStart) {
    StartCheckedGame();
    ManagerSave::SetInt("HintCount", 2, true);
    QuitGame();
    ManagerSave::Unload(); // a new process knows nothing until it reads the store

    StartCheckedGame();
    EXPECT_EQ(TextOf("TextHintCount"), "2");
    Run("tap ButtonHint\nwait 0.5\n");
    QuitGame();
    ManagerSave::Unload();

    StartCheckedGame();
    EXPECT_EQ(ManagerSave::GetInt("HintCount", -1), 1);
    ManagerSave::Unload();
}

// The mode label is part of the match: a random shuffle played, quit and resumed is still labelled one.
TEST_F(ResumeTest, ARandomShuffleKeepsItsLabelAfterARestart) {
    StartCheckedGame();
    Run("tap ButtonNewGame\nwait 0.5\ntap MenuRandomShuffle\n");
    Wait(DEAL_SECONDS + 1);
    ASSERT_EQ(TextOf("TextGameMode"), "RANDOM");
    // A random deal may show no move until the stock has been drawn from.
    ContractCommand move = FreeMove();
    for (int draws = 0; move.action != ContractCommand::State::Move && draws < MAX_DRAWS && !StockIsEmpty(); ++draws) {
        Run(TAP_STOCK);
        move = FreeMove();
    }
    ASSERT_EQ(move.action, ContractCommand::State::Move) << "no move on this deal";
    Run("tap \"" + CardName(move.idFrom) + "\"\nwait 0.5\n" + TAP_STOCK);
    const std::string table = Table();
    QuitGame();

    StartCheckedGame();
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(TextOf("TextGameMode"), "RANDOM");
}

// The waste of a resumed Draw 3 game is fanned as it was left: the same cards at the same places.
TEST_F(ResumeTest, AResumedWasteLooksAsItWasLeft) {
    StartCheckedGame();
    const auto waste = [this] {
        std::vector<std::string> cards;
        const rt::GameObject* at = Find(CardName(-300));
        while (at != nullptr) {
            const rt::GameObject* next = nullptr;
            for (int i = 0; i < at->ChildCount(); ++i) {
                const rt::GameObject* child = at->Child(i);
                if (child->Name().rfind("Card id: ", 0) == 0 && child->ActiveInHierarchy())
                    next = child;
            }
            if (next != nullptr) {
                const rt::Rect rect = next->Transform().WorldRect();
                cards.push_back(next->Name() + " at " + std::to_string(std::lround(rect.x)) + "," +
                                std::to_string(std::lround(rect.y)));
            }
            at = next;
        }
        return cards;
    };
    // A touch of a face-up card makes the game one that is saved; then only the stock.
    ContractCommand move = FreeMove();
    for (int i = 0; i < MAX_DRAWS && move.action != ContractCommand::State::Move; ++i) {
        Run(TAP_STOCK);
        move = FreeMove();
    }
    ASSERT_EQ(move.action, ContractCommand::State::Move) << "no move on this deal";
    Run("tap \"" + CardName(move.idFrom) + "\"\nwait 0.5\n");
    for (int i = 0; i < 4; ++i)
        Run(TAP_STOCK);
    Wait(SETTLE_SECONDS);
    const auto left = waste();
    ASSERT_GE(left.size(), 6u);
    Shot("left-waste");
    QuitGame();

    StartCheckedGame();
    EXPECT_EQ(waste(), left);
    Shot("resumed-waste");
}

// A damaged preference file costs at most what no longer reads: the player is told once, over the table, and
// from then on the game saves as before.
TEST_F(ResumeTest, ADamagedPreferenceFileIsReplacedWithOneNoticeAndTheGameSavesAgain) {
    StartCheckedGame();
    ManagerSave::SetInt("HintCount", 2, true);
    QuitGame();
    ManagerSave::Unload();
    // The process is gone: its store closed.
    rt::platform::PreferenceStore::ReplaceCurrent(nullptr);
    const std::filesystem::path file = dataDir / "preferences.sqlite3";
    std::ofstream(file, std::ios::trunc) << "this is not a database, it was overwritten\n";

    StartCheckedGame();
    rt::GameObject* dialog = Find("DialogScreen");
    ASSERT_NE(dialog, nullptr) << "no notice";
    EXPECT_EQ(TextOf("DialogTitle"), "DATA RECOVERED");
    Wait(1);
    Shot("damaged-preferences-notice");
    Run("tap \"Dialog OK\"\nwait 1\n");
    EXPECT_EQ(Find("DialogScreen"), nullptr);
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        copies += entry.path().filename().string().starts_with("preferences.sqlite3.damaged-");
    EXPECT_EQ(copies, 1);
    ManagerSave::SetInt("HintCount", 4, true);
    QuitGame();
    ManagerSave::Unload();

    StartCheckedGame();
    EXPECT_EQ(Find("DialogScreen"), nullptr) << "told twice";
    EXPECT_EQ(ManagerSave::GetInt("HintCount", -1), 4);
    ManagerSave::Unload();
}

} // namespace
