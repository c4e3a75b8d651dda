/*
 * Execute and undo make the same call, because inverting a face twice brings back the first one.
 */
#include "commands/TurnCardSolitCommand.h"

TurnCardSolitCommand::TurnCardSolitCommand(IManagerBaseCommands& managerContext, int cardId) : manager(managerContext), id(cardId) {}

void TurnCardSolitCommand::execute() {
    manager.TurnCard(id);
    executed = true;
}

void TurnCardSolitCommand::unexecute() {
    manager.TurnCard(id);
    executed = false;
}
