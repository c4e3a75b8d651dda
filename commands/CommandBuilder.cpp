/*
 * Turns a step of the game into a tree of ICommand pairs, engine half before board half, so that
 * executing the root plays the whole step and undoing it runs the tree backwards. Building changes
 * nothing in the game but does read it: the parent, the uncovered card and the paid marks are
 * those of that moment. A player's move must therefore be built after the previous command ran and
 * before its own. ConvertContractCommandToICommand builds a solution from the small factories,
 * without payments.
 */
#include "commands/CommandBuilder.h"

#include <stdexcept>
#include <string>

#include "commands/CommandsPair.h"
#include "commands/MoveCardCommand.h"
#include "commands/MoveCardSolitCommand.h"
#include "commands/ScoringCommand.h"
#include "commands/SetCommunityCardCommand.h"
#include "commands/SetThronCradCommand.h"
#include "commands/ShiftDeckCommand.h"
#include "commands/ShiftDeckSolitCommand.h"
#include "commands/TurnCardCommand.h"
#include "commands/TurnCardSolitCommand.h"
#include "commands/TurnDeckCommand.h"
#include "commands/TurnDeckSolitCommand.h"
#include "engine/Data.h"
#include "persistence/GameSettings.h"

namespace ManagerUtils {

using SolitaireEngine::ContractCommand;

namespace {

// Takes over both commands; first must not be null, or CommandsPair throws std::invalid_argument.
std::unique_ptr<ICommand> Pair(std::unique_ptr<ICommand> first, std::unique_ptr<ICommand> second) {
    return std::make_unique<CommandsPair>(std::move(first), std::move(second));
}

} // namespace

CommandBuilder::CommandBuilder(SolitaireEngine::Solitaire& game, IManagerBaseCommands& managerContext,
                               IViewBaseCommands& viewContext, const SolitaireEngine::IBoard& board)
    : solitaire(game), manager(managerContext), viewer(viewContext), viewBoard(board) {}

std::unique_ptr<ICommand> CommandBuilder::CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where,
                                                                                int id_view_parent, bool isOpen,
                                                                                bool anim) {
    return CreateMoveCardAndTryOpenParentCommand(id_who, id_where, id_view_parent, isOpen, anim,
                                                 solitaire.ShouldOpenDownCard(id_who));
}

std::unique_ptr<ICommand> CommandBuilder::CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where,
                                                                                int id_view_parent, bool isOpen,
                                                                                bool anim, int uncovered) {
    // Read before the move runs, because undo needs the old parent and the engine's answer changes
    // with the move.
    const int parent_id = solitaire.GetParentID(id_who);
    std::unique_ptr<ICommand> logic = std::make_unique<MoveCardSolitCommand>(manager, id_who, id_where, parent_id);
    std::unique_ptr<ICommand> view = std::make_unique<MoveCardCommand>(viewer, id_who, id_where, id_view_parent, anim);

    // The halves turn different ids, the engine uncovered and the board id_view_parent, so the
    // caller must pass a view parent that matches. With NULL_CARD neither half gets a turn.
    if (uncovered != SolitaireEngine::Data::NULL_CARD) {
        // The engine's turn inverts the face, so it is added only for a card that is face down now; otherwise the
        // engine would hide a card that the board keeps face up.
        if (!isOpen) logic = Pair(std::move(logic), std::make_unique<TurnCardSolitCommand>(manager, uncovered));
        view = Pair(std::move(view), std::make_unique<TurnCardCommand>(viewer, id_view_parent, isOpen));
    }
    // Runs as engine move, engine turn, board move, board turn; undo goes from the board turn back
    // to the engine move.
    std::unique_ptr<ICommand> move = Pair(std::move(logic), std::move(view));

    const bool standard = GameSettings::Instance().isStandardSet;
    std::unique_ptr<ICommand> bonus;
    // Pays only while the card's mark is clear, and sets the mark in the same pair. A first
    // arrival on a foundation is worth 10 in the standard set and 5 otherwise; undo clears the
    // mark, then takes the amount back.
    if (IsIdInThronOrThronBase(id_where) && !GetThronCardMove(id_who)) {
        bonus = Pair(std::make_unique<ScoringCommand>(manager, standard ? HI_PAYMENT : LOW_PAYMENT),
                     std::make_unique<SetThronCradCommand>(manager, id_who));
    }
    // The tableau pays 5 in the standard set and 0 otherwise; even with 0 the pair is built, so
    // the card is still marked.
    if (IsIdInCommunityOrCommunityBase(id_where) && !GetCommunityCardMove(id_who)) {
        bonus = Pair(std::make_unique<ScoringCommand>(manager, standard ? LOW_PAYMENT : NO_PAYMENT),
                     std::make_unique<SetCommunityCardCommand>(manager, id_who));
    }
    return bonus ? Pair(std::move(move), std::move(bonus)) : std::move(move);
}

std::unique_ptr<ICommand> CommandBuilder::CreateUnitarMoveCommand(int id_who, int id_where, int id_view_parent,
                                                                  bool anim) {
    return Pair(std::make_unique<MoveCardSolitCommand>(manager, id_who, id_where, solitaire.GetParentID(id_who)),
                std::make_unique<MoveCardCommand>(viewer, id_who, id_where, id_view_parent, anim));
}

std::unique_ptr<ICommand> CommandBuilder::CreateUnitarTurnCardCommand(int id_who) {
    return Pair(std::make_unique<TurnCardSolitCommand>(manager, id_who),
                std::make_unique<TurnCardCommand>(viewer, id_who, true));
}

std::unique_ptr<ICommand> CommandBuilder::CreateShiftDeckCommand() {
    return Pair(std::make_unique<ShiftDeckSolitCommand>(manager), std::make_unique<ShiftDeckCommand>(viewer, true));
}

std::unique_ptr<ICommand> CommandBuilder::CreateShiftDeckCommand(int times) {
    // All three are built up front, and those not returned are destroyed without having run: 2
    // gives s2 then s3, 3 gives s1, s2, s3, and 0 or 7 gives s1 alone.
    std::unique_ptr<ICommand> s1 = CreateShiftDeckCommand();
    std::unique_ptr<ICommand> s2 = CreateShiftDeckCommand();
    std::unique_ptr<ICommand> s3 = CreateShiftDeckCommand();
    if (times == 2) return Pair(std::move(s2), std::move(s3));
    if (times == 3) return Pair(std::move(s1), Pair(std::move(s2), std::move(s3)));
    return s1;
}

std::unique_ptr<ICommand> CommandBuilder::CreateTurnDeckCommand() {
    return Pair(std::make_unique<TurnDeckSolitCommand>(manager), std::make_unique<TurnDeckCommand>(viewer, true));
}

int CommandBuilder::ViewParentOf(int id) const {
    const auto object = viewBoard.FindObject(id);
    // Thrown while the list is being built, so the caller gets no partial list.
    if (!object) throw std::out_of_range("Can't find card with id " + std::to_string(id));
    return object->parentId;
}

std::vector<std::unique_ptr<ICommand>> CommandBuilder::ConvertContractCommandToICommand(
    const std::vector<ContractCommand>& contractComands, bool isOneCard) {
    std::vector<std::unique_ptr<ICommand>> commands;
    // Decides how many entries a draw takes: ShiftDeckThird becomes three with isOneCard,
    // otherwise one that shifts three cards together.
    auto addShifts = [&](int count) {
        if (isOneCard) {
            for (int i = 0; i < count; ++i) commands.push_back(CreateShiftDeckCommand());
        } else {
            commands.push_back(CreateShiftDeckCommand(count));
        }
    };
    for (const ContractCommand& contract : contractComands) {
        switch (contract.Action()) {
        case ContractCommand::State::Move:
            // The view parent is looked up before a command of this list has run, so it reflects
            // the board at conversion, not after earlier moves in the list.
            commands.push_back(
                CreateUnitarMoveCommand(contract.IdFrom(), contract.IdTo(), ViewParentOf(contract.IdFrom()), true));
            break;
        case ContractCommand::State::TurnCard:
            commands.push_back(CreateUnitarTurnCardCommand(contract.IdFrom()));
            break;
        case ContractCommand::State::ShiftDeckOnece:
            commands.push_back(CreateShiftDeckCommand());
            break;
        case ContractCommand::State::ShiftDeckTwice:
            addShifts(2);
            break;
        case ContractCommand::State::ShiftDeckThird:
            addShifts(3);
            break;
        case ContractCommand::State::ReverseDeck:
            commands.push_back(CreateTurnDeckCommand());
            break;
        // Other actions add nothing, so the result can be shorter than the input.
        default:
            break;
        }
    }
    return commands;
}

} // namespace ManagerUtils
