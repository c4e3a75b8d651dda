/*
 * Moves a card through the manager and undoes it with a second Move to parent_id, which must be
 * the parent held before execute.
 */
#include "commands/MoveCardSolitCommand.h"

MoveCardSolitCommand::MoveCardSolitCommand(IManagerBaseCommands& managerContext, int cardId, int destination_id,
                                           int parentId)
    : manager(managerContext), id(cardId), dest_id(destination_id), parent_id(parentId) {}

void MoveCardSolitCommand::execute() {
    manager.Move(id, dest_id);
    executed = true;
}

void MoveCardSolitCommand::unexecute() {
    manager.Move(id, parent_id);
    executed = false;
}
