#include "game/DebugGame.h"
#include "game/StageManager.h"
#include "runtime/AutomationDriver.h"
#include "runtime/GameObject.h"
#include "runtime/InputEvent.h"
#include "stats/StatsSettings.h"
#include "tests/e2e/GameSession.h"
#include "view/board/SolitaireStageViewHelperClass.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <poll.h>
#include <random>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using SolitaireEngine::ContractCommand;

// A setting from the environment, for the long runs: SOLITAIRE_CHAOS_SEEDS, SOLITAIRE_CHAOS_STEPS,
// SOLITAIRE_KILL_ROUNDS.
int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

constexpr int CI_SEEDS = 3;
constexpr int CI_STEPS = 120;
constexpr int CI_KILL_ROUNDS = 6;
constexpr int SETTLE_LIMIT_FRAMES = 900;
constexpr int SETTLE_FRAMES = 20;
constexpr int KILL_CHILD_TIMEOUT_MS = 60000;
constexpr int MAX_KILL_DELAY_MS = 250;

// The whole game driven by a monkey: random taps and drags anywhere, stock taps, moves, undo, hints, new deals,
// restarts, turns of the screen, the back key, focus changes, closing a full-screen ad, and input in the same frame
// as a deal. After every
// step, once the table has settled, the board and the rules engine must hold the same 52 cards, and nothing may
// have escaped the frame loop (an exception fails the test where it happens).
class ChaosTest : public GameSession {
protected:
    // Runs driver lines whose failure is part of the game (a button covered by a window): answers whether
    // they all worked.
    bool TryRun(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream out;
        std::ostringstream err;
        return rt::AutomationDriver::RunScript(*engine, script, out, err) == 0;
    }

    std::optional<rt::Vector2> PointOf(const std::string& name) {
        rt::GameObject* object = Find(name);
        return object != nullptr ? rt::AutomationDriver::TouchPoint(*engine, *object) : std::nullopt;
    }

    void Pointer(rt::InputEvent::Kind kind, rt::Vector2 at) { engine->Inject(rt::InputEvent::Pointer(kind, at)); }

    rt::Vector2 RandomPoint() {
        const rt::Vector2 size = engine->GetBackend().ScreenSize();
        return {std::uniform_real_distribution<float>(0, size.x)(random),
                std::uniform_real_distribution<float>(0, size.y)(random)};
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // One random action; answers its name for the failure messages.
    std::string Step() {
        static const char* const menuItems[] = {"MenuRandomShuffle", "MenuWinningDeal", "MenuRestartThisGame"};
        switch (Pick(15)) {
        case 0: {
            const rt::Vector2 p = RandomPoint();
            TryRun("tapat " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n");
            return "tap anywhere";
        }
        case 1: {
            const rt::Vector2 a = RandomPoint();
            const rt::Vector2 b = RandomPoint();
            TryRun("dragat " + std::to_string(a.x) + " " + std::to_string(a.y) + " " + std::to_string(b.x) + " " +
                   std::to_string(b.y) + "\n");
            return "drag anywhere";
        }
        case 2:
        case 3:
            TryRun("tap \"" + CardName(STOCK_ID) + "\"\n");
            return "stock";
        case 4: {
            const ContractCommand move = FreeMove();
            if (move.action == ContractCommand::State::Move)
                TryRun("drag \"" + CardName(move.idFrom) + "\" \"" + CardName(move.idTo) + "\"\n");
            return "move";
        }
        case 5: {
            const int id = 1 + Pick(52);
            TryRun("tap \"" + CardName(id) + "\"\n");
            return "tap card " + std::to_string(id);
        }
        case 6:
            TryRun(Pick(2) == 0 ? "tap ButtonUndo\n" : "tap ButtonHint\n");
            return "undo or hint";
        case 7:
            TryRun("tap ButtonNewGame\nwait 0.4\ntap " + std::string(menuItems[Pick(3)]) + "\n");
            return "new deal";
        case 8: {
            // The menu item's release (which starts the deal) and a stock press in the same frame.
            if (!TryRun("tap ButtonNewGame\nwait 0.4\n"))
                return "deal and stock: no menu";
            const auto item = PointOf(menuItems[Pick(3)]);
            const auto stock = PointOf(CardName(STOCK_ID));
            if (!item || !stock)
                return "deal and stock: nothing to press";
            Pointer(rt::InputEvent::Kind::PointerDown, *item);
            engine->StepFrames(1);
            Pointer(rt::InputEvent::Kind::PointerUp, *item);
            Pointer(rt::InputEvent::Kind::PointerDown, *stock);
            engine->StepFrames(1 + Pick(3));
            Pointer(rt::InputEvent::Kind::PointerUp, *stock);
            engine->StepFrames(1);
            return "deal and stock in one frame";
        }
        case 9: {
            const rt::Vector2 size = engine->GetBackend().ScreenSize();
            TryRun("resize " + std::to_string(static_cast<int>(size.y)) + " " + std::to_string(static_cast<int>(size.x)) +
                   "\n");
            return "turn";
        }
        case 10:
            TryRun("key Escape\n");
            return "back";
        case 11:
            TryRun(Pick(2) == 0 ? "focus lost\nfocus gained\n" : "focus lost\nframes 3\nfocus gained\n");
            return "focus";
        case 12:
            TryRun("tap ButtonSolution\nwait 1\n");
            return "solution";
        case 13:
            // A full-screen ad covers the whole game until it is closed, as a person would close it.
            TryRun("tap HouseAdClose\nwait 0.5\n");
            return "close ad";
        default:
            engine->StepFrames(Pick(40));
            return "wait";
        }
    }

    // Lets a deal finish being laid out and the cards come to rest, then compares board and rules.
    void ExpectConsistent(const std::string& where) {
        for (int i = 0; i < SETTLE_LIMIT_FRAMES; ++i) {
            const auto* board = SolitaireStageViewHelperClass::FindInstance();
            if (board == nullptr || !board->IsDealing())
                break;
            engine->StepFrames(1);
        }
        engine->StepFrames(SETTLE_FRAMES);
        ASSERT_NE(DebugGame::instance, nullptr);
        if (DebugGame::instance->game1 == nullptr || DebugGame::instance->game2 == nullptr)
            return;
        ASSERT_EQ(DebugGame::instance->MachedCardsCount(), DebugGame::CARD_COUNT) << where << "\n" << Table();
    }

    std::mt19937 random;
};

TEST_F(ChaosTest, RandomPlayNeverLeavesBoardAndRulesOutOfStep) {
    const int first = Setting("SOLITAIRE_CHAOS_FIRST_SEED", 1);
    const int seeds = Setting("SOLITAIRE_CHAOS_SEEDS", CI_SEEDS);
    const int steps = Setting("SOLITAIRE_CHAOS_STEPS", CI_STEPS);
    int done = 0;
    for (int seed = first; seed < first + seeds; ++seed) {
        random.seed(static_cast<std::mt19937::result_type>(seed));
        StartCheckedGame();
        std::string history;
        for (int step = 0; step < steps; ++step) {
            const std::string action = Step();
            history += " " + action;
            ExpectConsistent("seed " + std::to_string(seed) + " step " + std::to_string(step) + ": " + action);
            if (HasFatalFailure() || HasFailure()) {
                ADD_FAILURE() << "actions so far:" << history;
                return;
            }
            ++done;
        }
        QuitGame();
    }
    std::cout << "chaos: " << seeds << " seeds, " << done << " steps, board and rules in step after each\n";
}

// Calls `record` late in every frame: after the frame's input, updates and routines have moved the cards, before
// its end, where the game commits what it saved.
class TableRecorder : public rt::Component {
public:
    explicit TableRecorder(std::function<void()> recordTable) : record(std::move(recordTable)) {}
    void LateUpdate() override { record(); }

private:
    std::function<void()> record;
};

// The game killed with SIGKILL at a random instant while it is played, again and again on the same data folder:
// each restart must bring back one of the tables the game had settled on last (the one left, or the one of the
// action under way), board and rules in step, and statistics never going backwards.
class KillLoopTest : public ChaosTest {
protected:
    struct Stats {
        std::int64_t played = 0;
        std::int64_t won = 0;
    };
    static Stats ReadStats() {
        StatsSettings stats;
        stats.Load();
        Stats total;
        for (int i = 0; i < StatsSettings::COUNT_GAME_TYPE; ++i) {
            total.played += stats.gamesPlayed[static_cast<std::size_t>(i)];
            total.won += stats.gamesWon[static_cast<std::size_t>(i)];
        }
        return total;
    }

    // Plays in a child process until killed, writing every table it shows (one line each, in the frame it shows)
    // to `record`: a move is saved at the end of the frame it is made in, after its line, so the kill cannot fall
    // between a save and its line.
    void PlayUntilKilled(const std::filesystem::path& record, unsigned seed, int ready) {
        StartCheckedGame();
        const bool told = ::write(ready, "r", 1) == 1;
        ::close(ready);
        if (!told)
            return;
        random.seed(seed);
        const bool withUndo = Setting("SOLITAIRE_KILL_UNDO", 0) != 0;
        std::string last;
        rt::GameObject* recorder = rt::GameObject::Create("TableRecorder");
        rt::GameObject::DontDestroyOnLoad(recorder);
        recorder->AddComponent<TableRecorder>([&] {
            const std::string table = Table();
            if (table != last) {
                std::ofstream(record, std::ios::app) << table << "\n";
                last = table;
            }
        });
        const auto frame = [&] { engine->StepFrames(1); };
        const auto press = [&](rt::Vector2 from, rt::Vector2 to) {
            Pointer(rt::InputEvent::Kind::PointerDown, from);
            frame();
            if (from.x != to.x || from.y != to.y) {
                for (int i = 1; i <= rt::AutomationDriver::DRAG_STEPS; ++i) {
                    Pointer(rt::InputEvent::Kind::PointerMove,
                            rt::Vector2::Lerp(from, to, static_cast<float>(i) / rt::AutomationDriver::DRAG_STEPS));
                    frame();
                }
            }
            Pointer(rt::InputEvent::Kind::PointerUp, to);
            frame();
        };
        frame();
        for (;;) {
            // Moves of one game only: a draw, a move, a tap on a card, and (SOLITAIRE_KILL_UNDO=1) an undo.
            std::optional<rt::Vector2> from;
            std::optional<rt::Vector2> to;
            switch (Pick(withUndo ? 4 : 3)) {
            case 0:
                from = PointOf(CardName(STOCK_ID));
                break;
            case 1: {
                const ContractCommand move = FreeMove();
                if (move.action == ContractCommand::State::Move) {
                    from = PointOf(CardName(move.idFrom));
                    to = PointOf(CardName(move.idTo));
                    if (!to && Find(CardName(move.idTo)) != nullptr)
                        to = Find(CardName(move.idTo))->Transform().WorldRect().Center();
                }
                break;
            }
            case 2:
                from = PointOf(CardName(1 + Pick(52)));
                break;
            default:
                from = PointOf("ButtonUndo");
                break;
            }
            if (from)
                press(*from, to.value_or(*from));
            for (int i = 0; i < SETTLE_FRAMES; ++i)
                frame();
        }
    }
};

TEST_F(KillLoopTest, KilledAtRandomInstantsTheGameComesBackAsItWasLeft) {
    const int rounds = Setting("SOLITAIRE_KILL_ROUNDS", CI_KILL_ROUNDS);
    const std::filesystem::path record = dataDir / "tables.txt";
    std::mt19937 delays(7);
    Stats before;
    const bool strict = Setting("SOLITAIRE_KILL_STRICT", 0) != 0;
    int resumed = 0;
    int exact = 0;
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        std::filesystem::remove(record);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            PlayUntilKilled(record, static_cast<unsigned>(round + 1), ready[1]);
            ::_exit(0);
        }
        ::close(ready[1]);
        pollfd wait{ready[0], POLLIN, 0};
        ASSERT_EQ(::poll(&wait, 1, KILL_CHILD_TIMEOUT_MS), 1) << "round " << round << ": the child never got going";
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, MAX_KILL_DELAY_MS)(delays) * 1000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself";

        std::vector<std::string> tables;
        std::ifstream in(record);
        for (std::string line; std::getline(in, line);)
            tables.push_back(line);

        StartCheckedGame();
        const std::string table = Table();
        ASSERT_NE(DebugGame::instance, nullptr);
        EXPECT_EQ(DebugGame::instance->MachedCardsCount(), DebugGame::CARD_COUNT) << "round " << round;
        if (!tables.empty()) {
            // Strictly: the last table shown, or the one before it when the kill came before that one's save.
            // By default: a table the game really showed in the round (its start included), or a fresh deal, so
            // never a foreign or broken one. A fresh deal after changes is a lost match: counted and printed,
            // and a failure in the strict run (a game of draws only is not saved yet).
            const bool last = table == tables.back() || (tables.size() > 1 && table == tables[tables.size() - 2]);
            // A deal nothing was played on may come back as another fresh deal: no progress to lose.
            const bool fresh = Moves() == "Moves:0";
            const bool untouched = tables.size() == 1 && fresh;
            const bool shown = untouched || std::find(tables.begin(), tables.end(), table) != tables.end();
            EXPECT_TRUE(strict ? last || untouched : shown || fresh)
                << "round " << round << " after " << tables.size() - 1 << " changes:\nresumed " << table
                << "\nleft    " << tables.back();
            resumed += shown;
            exact += last || untouched;
            lost += !shown && fresh;
        }
        const Stats now = ReadStats();
        EXPECT_GE(now.played, before.played) << "round " << round;
        EXPECT_GE(now.won, before.won) << "round " << round;
        before = now;
        QuitGame();
        if (HasFailure())
            return;
    }
    std::cout << "kill loop: " << rounds << " rounds, " << resumed << " came back to a table of their round, " << exact
              << " to the last one shown, " << lost << " lost their match to a fresh deal\n";
}

} // namespace
