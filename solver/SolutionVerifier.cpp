/*
 * Plays a solution command by command on a fresh engine table and stops at the first command a
 * player could not make. For a move, TakeFault judges the card lifted and PlaceFault the
 * destination before the engine is asked; an empty fault string means no objection. The verdict
 * gathers its counts along the way and is marked won only when every command has passed and the
 * game is complete.
 */
#include "solver/SolutionVerifier.h"

#include "engine/Solitaire.h"

namespace SolitaireSolver {

using SolitaireEngine::Card;
using SolitaireEngine::ContractCommand;
using SolitaireEngine::Data;
using SolitaireEngine::IdResult;
using SolitaireEngine::Solitaire;
using State = ContractCommand::State;

namespace {

bool IsColumnSlot(int slot) { return slot >= Data::COMMUNITY_MIN_INDEX && slot <= Data::COMMUNITY_MAX_INDEX; }
bool IsFoundationSlot(int slot) { return slot >= Data::THRON_MIN_INDEX && slot <= Data::THRON_MAX_INDEX; }

// A card a player can pick up: the waste top, a foundation top, or a face-up column card whose cards
// above it run down in alternating colours.
std::string TakeFault(const Data& data, const IdResult& from) {
    // This test comes first because the container index is used right below, and only a found card
    // is sure to have a pile to look into.
    if (!from.isCard) {
        return "moves something that is not a card";
    }
    const std::vector<Card>& pile = data.Holder()[from.conteinerIndex].Element();
    if (from.isInDeck) {
        return from.isLast && from.card.isOpened ? "" : "moves a deck card that is not the waste top";
    }
    if (IsFoundationSlot(from.conteinerIndex)) {
        return from.isLast ? "" : "moves a foundation card that is not on top";
    }
    if (!from.card.isOpened) {
        return "moves a face-down card";
    }
    // Checks each neighbouring pair from the lifted card to the end of the pile. Red 7, black 6,
    // red 5 passes; red 7, black 6, black 5 fails at the second pair. The last card of a pile has
    // no pair to check and passes at once.
    for (std::size_t i = static_cast<std::size_t>(from.elementIndex) + 1; i < pile.size(); ++i) {
        const Card& below = pile[i - 1];
        const Card& above = pile[i];
        if (!above.isOpened || above.rank != below.rank - 1 || above.IsRed() == below.IsRed()) {
            return "moves a column card whose cards above it are not a run";
        }
    }
    return "";
}

// The destination must be the top of a column or a foundation: a card with nothing on it, or an
// empty pile's holder.
std::string PlaceFault(const Data& data, const IdResult& from, const IdResult& to) {
    if (!to.isFind) {
        return "moves onto an unknown id";
    }
    if (!IsColumnSlot(to.conteinerIndex) && !IsFoundationSlot(to.conteinerIndex)) {
        return "moves onto the deck";
    }
    if (to.conteinerIndex == from.conteinerIndex) {
        return "moves within one pile";
    }
    // An empty pile has no top card to name, so the move names its holder instead; a holder with
    // cards on it is refused.
    bool isEmptyHolder = to.isBase && data.Holder()[to.conteinerIndex].Element().empty();
    if (!(to.isCard && to.isLast) && !isEmptyHolder) {
        return "moves onto a card that is not a pile top";
    }
    return "";
}

// Names the first face-down top, going up from the lowest column slot; an empty column has no top
// and passes.
std::string FaceDownTop(const Data& data) {
    for (int slot = Data::COMMUNITY_MIN_INDEX; slot <= Data::COMMUNITY_MAX_INDEX; ++slot) {
        const std::vector<Card>& pile = data.Holder()[slot].Element();
        if (!pile.empty() && !pile.back().isOpened) {
            return "leaves card " + std::to_string(pile.back().id) + " face down on a column top";
        }
    }
    return "";
}

} // namespace

Verdict SolutionVerifier::Verify(const std::vector<Card>& deck, const std::vector<ContractCommand>& solution,
                                 int draw) {
    Verdict verdict;
    Solitaire solitaire(deck, solution);
    // Taken once and read again before each command, so it has to keep showing the table as the
    // moves change it.
    const Data& data = solitaire.GetData();
    // Commands are reported counting from 1, so index 0 becomes "command 1". The returned verdict
    // keeps the counts gathered so far, with isWon not set.
    auto fail = [&](std::size_t index, const std::string& fault) {
        verdict.error = "command " + std::to_string(index + 1) + " " + fault;
        return verdict;
    };
    for (std::size_t index = 0; index < solution.size(); ++index) {
        const ContractCommand& command = solution[index];
        // After a move bares a face-down card, only TurnCard may follow; even a Nothing command is
        // refused until the card is turned.
        if (command.action != State::TurnCard) {
            std::string fault = FaceDownTop(data);
            if (!fault.empty()) {
                return fail(index, fault);
            }
        }
        switch (command.action) {
        case State::Nothing:
            break;
        case State::Move: {
            IdResult from = data.IdAnalizator(command.idFrom);
            IdResult to = data.IdAnalizator(command.idTo);
            std::string fault = TakeFault(data, from);
            if (fault.empty()) {
                fault = PlaceFault(data, from, to);
            }
            // Each step runs only while no fault is known, so the message gives the first reason
            // and Move, which changes the table, comes last.
            if (fault.empty() && !solitaire.CanAttach(command.idFrom, command.idTo)) {
                fault = "is refused by CanAttach";
            }
            if (fault.empty() && !solitaire.Move(command.idFrom, command.idTo)) {
                fault = "is refused by the table";
            }
            if (!fault.empty()) {
                return fail(index, "(" + std::to_string(command.idFrom) + " onto " + std::to_string(command.idTo) +
                                       ") " + fault);
            }
            ++verdict.cardMoves;
            ++verdict.entries;
            break;
        }
        case State::TurnCard: {
            IdResult card = data.IdAnalizator(command.idFrom);
            if (!card.isCard || !IsColumnSlot(card.conteinerIndex) || !card.isLast || card.card.isOpened) {
                return fail(index, "turns " + std::to_string(command.idFrom) + ", not a face-down column top");
            }
            solitaire.TurnCard(command.idFrom);
            ++verdict.entries;
            break;
        }
        case State::ShiftDeckOnece:
        case State::ShiftDeckTwice:
        case State::ShiftDeckThird: {
            // Relies on the three shift actions being consecutive in the enum, in this order: the
            // distance from the first plus 1 gives 1, 2 or 3 cards.
            int cards = static_cast<int>(command.action) - static_cast<int>(State::ShiftDeckOnece) + 1;
            // With 5 cards left, Draw 3 accepts only the three-card action; with 2 left, only the
            // two-card one. Draw 1 accepts any of the three that the stock can fill.
            int stock = solitaire.DeckRestCardsCount();
            // Draw 3 turns three cards a tap, or all that are left; Draw 1 plays each card as its own tap.
            bool legal = draw == 1 ? stock >= cards : (cards == 3 ? stock >= 3 : stock == cards);
            if (!legal) {
                return fail(index, "turns " + std::to_string(cards) + " of " + std::to_string(stock) +
                                       " stock cards in Draw " + std::to_string(draw));
            }
            for (int i = 0; i < cards; ++i) {
                solitaire.ShiftDeck();
            }
            // A three-card action adds 3 entries in Draw 1, one for each tap, but 1 in Draw 3.
            verdict.entries += draw == 1 ? cards : 1;
            break;
        }
        case State::ReverseDeck:
            // Turn-overs are counted but not limited here, so a caller with a limit must compare
            // verdict.recycles itself.
            if (!solitaire.IsDeckEmpty() || solitaire.DeckTotalCardsCount() == 0) {
                return fail(index, "turns the waste over while the stock is not empty or the waste is empty");
            }
            solitaire.ReverseDeck(false);
            ++verdict.recycles;
            ++verdict.entries;
            break;
        default:
            return fail(index, "has an unknown action");
        }
    }
    // Legal commands alone are not enough: a list that ends early is reported here, without a
    // command number.
    if (!solitaire.IsComplete()) {
        verdict.error = "the game is not won after the last command";
        return verdict;
    }
    verdict.isWon = true;
    return verdict;
}

} // namespace SolitaireSolver
