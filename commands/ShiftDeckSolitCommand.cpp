/*
 * Shifts the deck in the engine; undo has its own manager call, UndoShiftDeck, instead of a
 * direction flag.
 */
#include "commands/ShiftDeckSolitCommand.h"

ShiftDeckSolitCommand::ShiftDeckSolitCommand(IManagerBaseCommands& managerContext) : manager(managerContext) {}

void ShiftDeckSolitCommand::execute() {
    manager.ShiftDeck();
    executed = true;
}

void ShiftDeckSolitCommand::unexecute() {
    manager.UndoShiftDeck();
    executed = false;
}
