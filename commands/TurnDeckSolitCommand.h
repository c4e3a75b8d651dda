#pragma once

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

// Turns the waste over into the stock in the engine; undo turns it face up again.
class TurnDeckSolitCommand : public ICommand {
public:
    explicit TurnDeckSolitCommand(IManagerBaseCommands& managerContext);

    void execute() override;
    void unexecute() override;

    bool executed = false;
    IManagerBaseCommands& manager;
};
