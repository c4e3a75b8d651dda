/*
 * Shifts one card on the board; undo makes the same call with the direction flipped, and the
 * returned id is ignored.
 */
#include "commands/ShiftDeckCommand.h"

ShiftDeckCommand::ShiftDeckCommand(IViewBaseCommands& viewContext, bool isForward) : viewer(viewContext), forward(isForward) {}

void ShiftDeckCommand::execute() {
    viewer.ShiftDeck(forward);
    executed = true;
}

void ShiftDeckCommand::unexecute() {
    viewer.ShiftDeck(!forward);
    executed = false;
}
