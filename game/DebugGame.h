#pragma once

#include "game/IDebugGame.h"
#include "runtime/Component.h"

// Checks once a second that the board and the engine's table hold the same cards in the same places. It only
// logs and raises errors; it changes nothing.
class DebugGame : public rt::Component {
public:
    static constexpr float START_DELAY = 2.0f;
    static constexpr float CHECK_INTERVAL = 1.0f;
    static constexpr int CARD_COUNT = 52;

    DebugGame();
    ~DebugGame() override;

    // Both sources must outlive the checks (until StopTesting or the next StartTesting).
    void StartTesting(const IDebugGame* view, const IDebugGame* logic);
    void StopTesting() { init = false; }
    void StartUnitTests();
    // Throws std::runtime_error when the two sides hold different numbers of cards.
    bool CountCardsTest() const;
    int MachedCardsCount() const;
    static bool IsCardsEqual(const SolitaireEngine::IDebugCardInfo& card1, const SolitaireEngine::IDebugCardInfo& card2);

    void Update() override;

    static DebugGame* instance;

    const IDebugGame* game1 = nullptr;
    const IDebugGame* game2 = nullptr;
    float t = 0.0f;
    bool init = false;

private:
    rt::Routine StartAfter(float seconds);
    rt::RoutineHandle starting;
};
