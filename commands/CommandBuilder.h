#pragma once

#include <memory>
#include <vector>

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"
#include "commands/IViewBaseCommands.h"
#include "engine/ContractCommand.h"
#include "engine/IBoard.h"
#include "engine/Solitaire.h"

namespace ManagerUtils {

// Turns a player's step, or a list of engine steps, into trees of command pairs: the engine half, the board half,
// the turn of the card a move uncovers, and the one-time payment for a card's first arrival on the foundations
// or the tableau. One builder per dealt game; it keeps no state besides its references.
class CommandBuilder {
public:
    static constexpr int NO_PAYMENT = 0;
    static constexpr int LOW_PAYMENT = 5;
    static constexpr int HI_PAYMENT = 10;

    // viewBoard is the board the viewer shows, where a solution's moves find what each card lies on.
    CommandBuilder(SolitaireEngine::Solitaire& solitaire, IManagerBaseCommands& manager, IViewBaseCommands& viewer,
                   const SolitaireEngine::IBoard& viewBoard);

    // A player's move of id_who (with the cards on it) onto id_where; id_view_parent is what it lies on in the
    // view and isOpen whether that card is face up now.
    std::unique_ptr<ICommand> CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where, int id_view_parent,
                                                                    bool isOpen, bool anim);
    // The same, with the card that the move uncovers given (NULL_CARD for none) instead of read from the board.
    std::unique_ptr<ICommand> CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where, int id_view_parent,
                                                                    bool isOpen, bool anim, int uncovered);
    std::unique_ptr<ICommand> CreateUnitarMoveCommand(int id_who, int id_where, int id_view_parent, bool anim);
    std::unique_ptr<ICommand> CreateUnitarTurnCardCommand(int id_who);
    std::unique_ptr<ICommand> CreateShiftDeckCommand();
    // Two or three single shifts as one command; one shift for any other count.
    std::unique_ptr<ICommand> CreateShiftDeckCommand(int times);
    std::unique_ptr<ICommand> CreateTurnDeckCommand();

    bool IsIdInThronOrThronBase(int id) const { return solitaire.IsIdInThronOrThronBase(id); }
    bool IsIdInCommunityOrCommunityBase(int id) const { return solitaire.IsIdInCommunityOrCommunityBase(id); }
    bool GetThronCardMove(int id) const { return solitaire.GetThronCardMove(id); }
    bool GetCommunityCardMove(int id) const { return solitaire.GetCommunityCardMove(id); }

    // The steps as playable commands, without scoring. In Draw 1 every card drawn is its own entry; in Draw 3 one
    // draw is one entry. Throws std::out_of_range("Can't find card with id " + id) for a move of a card that the
    // view does not hold.
    std::vector<std::unique_ptr<ICommand>> ConvertContractCommandToICommand(
        const std::vector<SolitaireEngine::ContractCommand>& contractComands, bool isOneCard);

private:
    int ViewParentOf(int id) const;

    SolitaireEngine::Solitaire& solitaire;
    IManagerBaseCommands& manager;
    IViewBaseCommands& viewer;
    const SolitaireEngine::IBoard& viewBoard;
};

} // namespace ManagerUtils
