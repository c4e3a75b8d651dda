#pragma once

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

// Turns the next stock card onto the waste in the engine; undo puts it back face down.
class ShiftDeckSolitCommand : public ICommand {
public:
    explicit ShiftDeckSolitCommand(IManagerBaseCommands& managerContext);

    void execute() override;
    void unexecute() override;

    bool executed = false;
    IManagerBaseCommands& manager;
};
