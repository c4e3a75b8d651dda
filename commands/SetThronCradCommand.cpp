/*
 * Sets a card's foundation mark; undo clears it regardless, so build this only for an unmarked
 * card.
 */
#include "commands/SetThronCradCommand.h"

SetThronCradCommand::SetThronCradCommand(IManagerBaseCommands& managerContext, int cardId) : manager(managerContext), id(cardId) {}

void SetThronCradCommand::execute() {
    manager.SetThronCardMove(id, true);
    executed = true;
}

void SetThronCradCommand::unexecute() {
    manager.SetThronCardMove(id, false);
    executed = false;
}
