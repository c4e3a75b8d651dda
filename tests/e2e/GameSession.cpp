/*
 * Runs the whole game headless inside a test, with a private data folder and fake network, so
 * plays are repeatable. SetUp redirects the folder and the HTTP client, StartGame swaps in fresh
 * process-wide state, builds an engine and steps it past the loader, and TearDown puts the
 * replaced state back. Actions become driver script lines passed through Run, while queries read
 * the live object tree. Whatever touches the engine or the table therefore needs StartGame first.
 */
#include "tests/e2e/GameSession.h"

#include "app/SceneRegistry.h"
#include "calendar/CalendarParser.h"
#include "engine/ContractCommand.h"
#include "engine/Utils.h"
#include "game/DebugGame.h"
#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "persistence/ManagerSave.h"
#include "runtime/AutomationDriver.h"
#include "runtime/Button.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/InputEvent.h"
#include "runtime/Random.h"
#include "runtime/SceneManager.h"
#include "runtime/Text.h"
#include "runtime/platform/AudioMixer.h"
#include "runtime/platform/DataFolder.h"
#include "runtime/platform/FakeHttpClient.h"
#include "runtime/platform/SilentAudioMixer.h"
#include "services/ads/ManagerAds.h"
#include "services/adsdk/AdSdk.h"
#include "stats/StatsSettings.h"
#include "view/board/CardItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

using SolitaireEngine::ContractCommand;

namespace {

constexpr rt::Vector2 SCREEN{540, 960};

// The screen of the run: portrait unless SOLITAIRE_E2E_WINDOW gives WIDTHxHEIGHT (say 960x540 for landscape).
rt::Vector2 Screen() {
    const char* window = std::getenv("SOLITAIRE_E2E_WINDOW");
    int width = 0;
    int height = 0;
    // Both numbers must parse and be positive, so "960" or "0x540" falls back to portrait.
    if (window != nullptr && std::sscanf(window, "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
        return {static_cast<float>(width), static_cast<float>(height)};
    return SCREEN;
}
constexpr std::uint64_t SEED = 1;
constexpr int LOADER_FRAMES = 6 * 60;
// How long StartCheckedGame waits for the table to load.
constexpr int LOAD_STEPS = 100;
// With LOAD_STEPS this allows 100 x 0.1 = 10 seconds of game time before the load counts as
// failed.
constexpr float LOAD_STEP_SECONDS = 0.1f;
// The order fixes the order of the piles in Table(), whose strings tests compare with each other.
constexpr int BASES[] = {-100, -300, -101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111};

// Answers null both for an object without a CardItem and for a pile's root, so callers see playing
// cards only.
const CardItem* CardOn(const rt::GameObject* object) {
    const auto* card = object->GetComponent<CardItem>();
    return card != nullptr && !card->isRoot ? card : nullptr;
}

// Appends each card before the cards it carries. Face-down card 5 on base -102 with open card 9 on
// it gives " 5-/-102 9/5". An object that is no card passes `below` on unchanged, so its children
// still name the real card or base beneath them.
void DescribePile(const rt::GameObject* object, int below, std::string& table) {
    int base = below;
    if (const CardItem* card = CardOn(object)) {
        table += ' ' + std::to_string(card->Id) + (card->isOppened ? "/" : "-/") + std::to_string(below);
        base = card->Id;
    }
    for (int i = 0; i < object->ChildCount(); ++i)
        DescribePile(object->Child(i), base, table);
}

// Every row that takes a tap, below `object`.
template <class Visit>
void ForEachRow(rt::GameObject* object, const Visit& visit) {
    for (int i = 0; i < object->ChildCount(); ++i) {
        rt::GameObject* child = object->Child(i);
        // An inactive child hides its whole subtree, so nothing below it is visited either.
        if (!child->ActiveSelf())
            continue;
        if (child->GetComponent<rt::Button>() != nullptr)
            visit(child);
        ForEachRow(child, visit);
    }
}

} // namespace

void GameSession::SetUp() {
    // The process id and the test name keep runs at the same time out of each other's folders. A
    // parameterized test's name holds a slash, which is why the folder is made with
    // create_directories.
    dataDir = std::filesystem::temp_directory_path() /
              ("solitaire-e2e-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    rt::platform::DataFolder::SetOverride(dataDir);
    // The frame loop polls the HTTP client; these plays never reach the network.
    previousHttp = rt::platform::HttpClient::ReplaceCurrent(std::make_unique<rt::platform::FakeHttpClient>());
}

void GameSession::StartGame() {
    // A new process reads its store and its settings afresh.
    auto store = rt::platform::PreferenceStore::OpenDefault();
    // Only the first replacement hands back the store from before the test, which TearDown needs.
    // On later starts the returned store is this test's own earlier one and is dropped.
    if (!storeReplaced)
        previousStore = rt::platform::PreferenceStore::ReplaceCurrent(std::move(store));
    else
        rt::platform::PreferenceStore::ReplaceCurrent(std::move(store));
    storeReplaced = true;
    // These cached objects go after the new store is in place, so that whatever is read next comes
    // from it and not from the previous start.
    ManagerSave::Unload();
    GameSettings::SetInstance(nullptr);
    // The game reads its statistics once a process; a start after an earlier one in this process reads them anew.
    try {
        StatsSettings::Instance().Load();
    } catch (const std::runtime_error&) {
        // None yet: the first start reads them.
    }
    rt::Random::Seed(SEED);
    // The rules engine draws the deals: each start of a test gets a deal of its own, the same on every run, so a
    // play that needs a move of some kind is not left to chance.
    SolitaireEngine::Utils::SetSeed(SEED + static_cast<std::uint64_t>(starts++));
    // A new process has a new ad SDK and ads manager.
    ManagerAds::ResetStatics();
    AdSdk::ReplaceCurrent(nullptr);
    // A test's own `screen` wins over the environment, but only when both sides are positive.
    engine = std::make_unique<rt::Engine>(
        std::make_unique<rt::HeadlessBackend>(screen.x > 0 && screen.y > 0 ? screen : Screen()));
    SceneRegistry::RegisterAll();
    engine->LoadSceneNow(SceneRegistry::FIRST_SCENE);
    // The loader brings the services up (a few seconds at most) before the game's first scene opens.
    for (int frame = 0; frame < LOADER_FRAMES && rt::SceneManager::ActiveSceneName() == SceneRegistry::LOADER_SCENE;
         ++frame) {
        // The loop ends early once another scene is active. Running out of frames is not reported
        // here, so callers check for the scene they need. The hook also sees the frame in which
        // the loader gives way.
        engine->StepFrames(1);
        if (afterLoaderFrame)
            afterLoaderFrame();
    }
}

void GameSession::StartCheckedGame() {
    StartGame();
    rt::GameObject* checker = rt::GameObject::Create("DebugGame");
    checker->AddComponent<DebugGame>();
    // The checker is created before the table has finished loading and must outlive the scene
    // change to watch the first deal.
    rt::GameObject::DontDestroyOnLoad(checker);
    for (int i = 0; i < LOAD_STEPS && Find("LoadingScene") != nullptr; ++i)
        Wait(LOAD_STEP_SECONDS);
    ASSERT_EQ(Find("LoadingScene"), nullptr) << "the table never finished loading";
    Wait(DEAL_SECONDS);
}

void GameSession::QuitGame() {
    // The next StartGame opens a new store, so anything meant to survive the restart has to be
    // written out before that.
    rt::platform::PreferenceStore::Current().Save();
    engine.reset();
}

void GameSession::TearDown() {
    // The engine goes first, while the store, folder and HTTP client its objects may use are still
    // in place.
    engine.reset();
    // Without a StartGame there is no saved store, and restoring would install a null one.
    if (storeReplaced)
        rt::platform::PreferenceStore::ReplaceCurrent(std::move(previousStore));
    rt::platform::DataFolder::SetOverride(std::nullopt);
    rt::platform::HttpClient::ReplaceCurrent(std::move(previousHttp));
    std::filesystem::remove_all(dataDir);
}

std::string GameSession::Run(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream out;
    std::ostringstream err;
    const int code = rt::AutomationDriver::RunScript(*engine, script, out, err);
    // A fatal assertion needs a void function, so a failed script marks the test as failed but
    // still returns its output and lets the test go on.
    EXPECT_EQ(code, 0) << err.str() << "\nafter:\n" << out.str();
    return out.str();
}

void GameSession::Shot(const std::string& name) {
    if (const char* folder = std::getenv("SOLITAIRE_E2E_SHOTS"); folder != nullptr && *folder != '\0')
        Run("screenshot \"" + (std::filesystem::path(folder) / (name + ".png")).string() + "\"\n");
}

std::string GameSession::LabelOf(const rt::GameObject* object) {
    // A missing object, one without a text and an empty label all give "", so a test that must
    // tell them apart checks Find first.
    const rt::Text* text = object != nullptr ? object->GetComponentInChildren<rt::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "";
}

void GameSession::DragCard(int id, int targetId) {
    // The driver takes a card where it shows, so a run is carried by its first card.
    Run("drag \"" + CardName(id) + "\" \"" + CardName(targetId) + "\"\n");
}

void GameSession::PlayStep(int action, int idFrom, int idTo, bool settle) {
    switch (static_cast<ContractCommand::State>(action)) {
    case ContractCommand::State::Move:
        DragCard(idFrom, idTo);
        break;
    // One tap stands for each of the stock commands, turning the pile over included; the ids of
    // the step are not used.
    case ContractCommand::State::ShiftDeckOnece:
    case ContractCommand::State::ShiftDeckTwice:
    case ContractCommand::State::ShiftDeckThird:
    case ContractCommand::State::ReverseDeck:
        Run("tap \"" + CardName(STOCK_ID) + "\"\n");
        break;
    case ContractCommand::State::TurnCard:
    case ContractCommand::State::Nothing:
        // An uncovered card turns by itself.
        return;
    }
    if (settle)
        Wait(SETTLE_SECONDS);
}

StageManager& GameSession::Stage() {
    return *StageManager::Instance();
}

std::array<std::string, 2> GameSession::Deal() {
    // Element 0 is the deck, by which ratings are looked up, and element 1 the solution that
    // PlaySolutionByHand parses.
    return GameSettings::Instance().calendarData;
}

int GameSession::ParentId(int id) const {
    rt::GameObject* card = Find(CardName(id));
    rt::GameObject* parent = card != nullptr ? card->Parent() : nullptr;
    // CardOn is not used here because a pile's base counts as well: a card lying directly on base
    // -102 answers -102.
    const CardItem* below = parent != nullptr ? parent->GetComponent<CardItem>() : nullptr;
    return below != nullptr ? below->Id : 0;
}

ContractCommand GameSession::FreeMove() const {
    for (const ContractCommand& hint : Stage().GetHints()) {
        if (hint.action != ContractCommand::State::Move)
            continue;
        rt::GameObject* card = Find(CardName(hint.idFrom));
        bool covered = false;
        // Only direct children matter. A hint to move a 7 that carries a 6 is passed over, even
        // though the rules allow it.
        for (int i = 0; card != nullptr && i < card->ChildCount(); ++i)
            covered = covered || CardOn(card->Child(i)) != nullptr;
        if (!covered)
            return hint;
    }
    // No free move gives a default command, which callers recognise by an idFrom of -1.
    return ContractCommand{};
}

bool GameSession::StockIsEmpty() const {
    rt::GameObject* stock = Find(CardName(STOCK_ID));
    // Children that are not cards do not count, and a stock that cannot be found reads as empty,
    // which ends a drawing loop.
    for (int i = 0; stock != nullptr && i < stock->ChildCount(); ++i)
        if (CardOn(stock->Child(i)) != nullptr)
            return false;
    return true;
}

std::string GameSession::Table() const {
    std::string table;
    for (const int base : BASES) {
        // The separator is written even for a pile that is not found, so each pile keeps its place
        // in the string.
        table += '|';
        if (rt::GameObject* pile = Find(CardName(base)))
            DescribePile(pile, base, table);
    }
    return table;
}

std::vector<std::string> GameSession::Played() {
    std::vector<std::string> names;
    const auto* mixer =
        dynamic_cast<const rt::platform::SilentAudioMixer*>(&rt::platform::AudioMixer::Current());
    // With any other kind of mixer nothing is recorded, so the list is empty and WasPlayed answers
    // false.
    if (mixer == nullptr)
        return names;
    for (const auto& play : mixer->Plays())
        names.push_back(play.clipName);
    return names;
}

bool GameSession::WasPlayed(const std::string& clip) {
    const auto names = Played();
    return std::find(names.begin(), names.end(), clip) != names.end();
}

void GameSession::PlaySolutionByHand(bool settleLast) {
    const auto solution = CalendarParser::SolutionCommandsParse(Deal()[1]);
    ASSERT_FALSE(solution.empty());
    for (std::size_t i = 0; i < solution.size(); ++i) {
        const ContractCommand& step = solution[i];
        // With settleLast false and three steps, steps 0 and 1 settle and step 2 does not, so the
        // caller sees the moment right after the win.
        PlayStep(static_cast<int>(step.action), step.idFrom, step.idTo, settleLast || i + 1 < solution.size());
        if (HasFatalFailure())
            return;
    }
    if (!settleLast)
        engine->StepFrames(1);
}

// Measures, drags and measures again, up to 12 times. The row must exist and sit below an object
// named "Viewport".
void GameSession::Reveal(const std::string& row) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        // Positions are read right after this, so the layout has to be up to date with the last
        // drag.
        engine->Layout();
        rt::GameObject* target = Find(row);
        rt::GameObject* viewport = target->Parent()->Parent();
        while (viewport != nullptr && viewport->Name() != "Viewport")
            viewport = viewport->Parent();
        ASSERT_NE(viewport, nullptr) << row << " is not in a list";
        const rt::Rect view = viewport->Transform().WorldRect();
        const rt::Rect r = target->Transform().WorldRect();
        float needed = 0;
        if (r.y < view.y)
            needed = view.y - r.y + 20;
        else if (r.y + r.height > view.y + view.height)
            needed = (view.y + view.height) - (r.y + r.height) - 20;
        else
            return;
        // World y grows upwards. With a view from 100 to 700 and a row at -300, 420 is needed and
        // 300 dragged; if the list follows exactly, the row is then at 0, and a drag of 120 leaves
        // it 20 inside the edge.
        needed = std::clamp(needed, -view.height / 2, view.height / 2);
        // The row nearest the middle of the list is the one taken.
        rt::GameObject* grab = nullptr;
        float best = view.height;
        const float middle = view.y + view.height / 2;
        ForEachRow(viewport, [&](rt::GameObject* candidate) {
            const rt::Rect c = candidate->Transform().WorldRect();
            const float distance = std::abs(c.y + c.height / 2 - middle);
            // Only a row wholly in view can be grabbed. Its centre is always nearer the middle
            // than the starting `best`, so one such row is enough.
            if (c.y >= view.y && c.y + c.height <= view.y + view.height && distance < best) {
                best = distance;
                grab = candidate;
            }
        });
        ASSERT_NE(grab, nullptr) << "no row in view";
        const rt::Rect g = grab->Transform().WorldRect();
        std::ostringstream line;
        // The drag runs from the grabbed row to a point `needed` above its centre, or below it
        // when negative; the wait lets the list come to rest before it is measured again.
        line << "drag \"" << grab->Name() << "\" " << g.x + g.width / 2 << ' ' << g.y + g.height / 2 + needed
             << "\nwait 1\n";
        Run(line.str());
    }
    FAIL() << row << " never came into view";
}
