#pragma once

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"

// Turns the waste over into the stock on the board; undo turns it back.
class TurnDeckCommand : public ICommand {
public:
    TurnDeckCommand(IViewBaseCommands& viewContext, bool forward);

    void execute() override;
    void unexecute() override;

    bool executed = false;
    IViewBaseCommands& viewer;
    bool forward;
};
