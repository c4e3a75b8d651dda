/*
 * The flag passed to ReverseDeck is the face wanted: closed on execute, open on undo.
 */
#include "commands/TurnDeckSolitCommand.h"

TurnDeckSolitCommand::TurnDeckSolitCommand(IManagerBaseCommands& managerContext) : manager(managerContext) {}

void TurnDeckSolitCommand::execute() {
    manager.ReverseDeck(false);
    executed = true;
}

void TurnDeckSolitCommand::unexecute() {
    manager.ReverseDeck(true);
    executed = false;
}
