#pragma once

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"

// Moves one card between stock and waste on the board; undo moves it the other way.
class ShiftDeckCommand : public ICommand {
public:
    ShiftDeckCommand(IViewBaseCommands& viewContext, bool forward);

    void execute() override;
    void unexecute() override;

    bool executed = false;
    IViewBaseCommands& viewer;
    bool forward;
};
