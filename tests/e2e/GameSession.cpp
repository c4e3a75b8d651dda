#include "tests/e2e/GameSession.h"

#include "app/SceneRegistry.h"
#include "engine/ContractCommand.h"
#include "persistence/GameSettings.h"
#include "runtime/AutomationDriver.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/InputEvent.h"
#include "runtime/Random.h"
#include "runtime/Text.h"
#include "runtime/platform/DataFolder.h"
#include "view/board/CardItem.h"

#include <cstdlib>
#include <sstream>
#include <unistd.h>

using SolitaireEngine::ContractCommand;

namespace {

constexpr rt::Vector2 SCREEN{540, 960};
constexpr std::uint64_t SEED = 1;
constexpr int STOCK_ID = -100;

} // namespace

void GameSession::SetUp() {
    dataDir = std::filesystem::temp_directory_path() /
              ("solitaire-e2e-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    rt::platform::DataFolder::SetOverride(dataDir);
    previousStore = rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::OpenDefault());
    GameSettings::SetInstance(nullptr);
    rt::Random::Seed(SEED);
    engine = std::make_unique<rt::Engine>(std::make_unique<rt::HeadlessBackend>(SCREEN));
    SceneRegistry::RegisterAll();
    engine->LoadSceneNow(SceneRegistry::FIRST_SCENE);
}

void GameSession::TearDown() {
    engine.reset();
    rt::platform::PreferenceStore::ReplaceCurrent(std::move(previousStore));
    rt::platform::DataFolder::SetOverride(std::nullopt);
    std::filesystem::remove_all(dataDir);
}

std::string GameSession::Run(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream out;
    std::ostringstream err;
    const int code = rt::AutomationDriver::RunScript(*engine, script, out, err);
    EXPECT_EQ(code, 0) << err.str() << "\nafter:\n" << out.str();
    return out.str();
}

void GameSession::Shot(const std::string& name) {
    if (const char* folder = std::getenv("SOLITAIRE_E2E_SHOTS"); folder != nullptr && *folder != '\0')
        Run("screenshot \"" + (std::filesystem::path(folder) / (name + ".png")).string() + "\"\n");
}

std::string GameSession::TextOf(const std::string& name) const {
    rt::GameObject* object = Find(name);
    const rt::Text* text = object != nullptr ? object->GetComponentInChildren<rt::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "";
}

rt::Vector2 GameSession::GrabPoint(int id) const {
    rt::GameObject* card = Find(CardName(id));
    EXPECT_NE(card, nullptr) << CardName(id);
    if (card == nullptr)
        return {};
    const rt::Rect rect = card->Transform().WorldRect();
    for (int i = 0; i < card->ChildCount(); ++i) {
        rt::GameObject* child = card->Child(i);
        const CardItem* above = child->GetComponent<CardItem>();
        if (above != nullptr && !above->isRoot && child->ActiveInHierarchy()) {
            const rt::Rect covering = child->Transform().WorldRect();
            return {rect.Center().x, (rect.y + rect.height + covering.y + covering.height) / 2};
        }
    }
    return rect.Center();
}

void GameSession::DragCard(int id, int targetId) {
    const rt::Vector2 from = GrabPoint(id);
    rt::GameObject* target = Find(CardName(targetId));
    ASSERT_NE(target, nullptr) << CardName(targetId);
    const rt::Vector2 to = target->Transform().WorldRect().Center();
    const auto pointer = [this](rt::InputEvent::Kind kind, rt::Vector2 at) {
        engine->Inject(rt::InputEvent::Pointer(kind, at));
        engine->StepFrames(1);
    };
    pointer(rt::InputEvent::Kind::PointerDown, from);
    for (int i = 1; i <= DRAG_STEPS; ++i)
        pointer(rt::InputEvent::Kind::PointerMove, rt::Vector2::Lerp(from, to, static_cast<float>(i) / DRAG_STEPS));
    pointer(rt::InputEvent::Kind::PointerUp, to);
}

void GameSession::PlayStep(int action, int idFrom, int idTo) {
    switch (static_cast<ContractCommand::State>(action)) {
    case ContractCommand::State::Move:
        DragCard(idFrom, idTo);
        break;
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
    Wait(SETTLE_SECONDS);
}
