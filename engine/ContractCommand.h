/*
 * Carries the kind of a step and up to two ids as a comparable value; an id that the chosen
 * constructor does not take stays -1.
 */
#pragma once

#include <cstdint>

namespace SolitaireEngine {

// One rules-level step: a hint, a step of a stored solution, a move to replay.
struct ContractCommand {
    // Each number is written out, so adding or reordering names does not renumber the others.
    enum class State : std::int32_t {
        Nothing = 0,
        Move = 1,
        TurnCard = 2,
        ShiftDeckOnece = 3,
        ShiftDeckTwice = 4,
        ShiftDeckThird = 5,
        ReverseDeck = 6,
    };

    State action = State::Nothing;
    int idFrom = -1;
    int idTo = -1;

    ContractCommand() = default;
    explicit ContractCommand(State state) : action(state) {}
    ContractCommand(State state, int idFrom) : action(state), idFrom(idFrom) {}
    ContractCommand(State state, int idFrom, int idTo) : action(state), idFrom(idFrom), idTo(idTo) {}

    State Action() const { return action; }
    int IdFrom() const { return idFrom; }
    int IdTo() const { return idTo; }
    ContractCommand Copy() const { return *this; }

    // Steps match only when the kind and both ids agree.
    bool operator==(const ContractCommand&) const = default;
};

} // namespace SolitaireEngine
