/*
 * Compares two card listings at intervals once a start delay has passed. StartTesting stores both
 * sources and launches the delay, whose end lets Update count time and run the checks. Differing
 * card counts throw, while cards that differ in content are logged.
 */
#include "game/DebugGame.h"

#include <stdexcept>
#include <string>

#include "runtime/Time.h"
#include "runtime/Wait.h"
#include "runtime/platform/Log.h"

DebugGame* DebugGame::instance = nullptr;

DebugGame::DebugGame() { instance = this; }

DebugGame::~DebugGame() {
    // A newer object may have taken over the pointer, and it must stay registered.
    if (instance == this) instance = nullptr;
}

void DebugGame::StartTesting(const IDebugGame* view, const IDebugGame* logic) {
    game1 = view;
    game2 = logic;
    // Holds Update back during the new delay; stopping the earlier routine keeps it from ending
    // that delay too soon.
    init = false;
    StopRoutine(starting);
    starting = StartRoutine(StartAfter(START_DELAY));
}

rt::Routine DebugGame::StartAfter(float seconds) {
    co_await rt::Wait::Seconds(seconds);
    t = 0.0f;
    init = true;
}

void DebugGame::Update() {
    if (!init) return;
    t += rt::Time::DeltaTime();
    if (t > CHECK_INTERVAL) {
        t = 0.0f;
        StartUnitTests();
    }
}

void DebugGame::StartUnitTests() {
    // Throws on unequal sizes, so the matching below runs only on listings of equal length.
    CountCardsTest();
    const int matched = MachedCardsCount();
    if (matched < CARD_COUNT) {
        rt::platform::Log::Warn("DEBUG: Mached Cards Test Error: matched count " + std::to_string(matched));
    }
}

bool DebugGame::CountCardsTest() const {
    const auto view = game1->GetAllCards();
    const auto logic = game2->GetAllCards();
    if (view.size() != logic.size()) {
        throw std::runtime_error("Error count cards View cards: " + std::to_string(view.size()) +
                                 " Logic: " + std::to_string(logic.size()));
    }
    return true;
}

int DebugGame::MachedCardsCount() const {
    const auto view = game1->GetAllCards();
    const auto logic = game2->GetAllCards();
    int matched = 0;
    for (const auto& card : view) {
        bool found = false;
        for (const auto& other : logic) {
            // Ids are compared first, so IsCardsEqual logs a warning only for two records of the
            // same card.
            if (other.id == card.id && IsCardsEqual(card, other)) found = true;
        }
        if (found) ++matched;
    }
    return matched;
}

bool DebugGame::IsCardsEqual(const SolitaireEngine::IDebugCardInfo& card1,
                             const SolitaireEngine::IDebugCardInfo& card2) {
    if (card1 == card2) return true;
    rt::platform::Log::Warn("Cards not equal: \nView:   " + card1.ToString() + "\nLogic: " + card2.ToString());
    return false;
}
