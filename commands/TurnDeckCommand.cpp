/*
 * Execute passes the stored direction and undo its negation, so one class covers turning either
 * way.
 */
#include "commands/TurnDeckCommand.h"

TurnDeckCommand::TurnDeckCommand(IViewBaseCommands& viewContext, bool isForward) : viewer(viewContext), forward(isForward) {}

void TurnDeckCommand::execute() {
    viewer.TurnDeck(forward);
    executed = true;
}

void TurnDeckCommand::unexecute() {
    viewer.TurnDeck(!forward);
    executed = false;
}
