#pragma once

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

// Marks a card as already paid for reaching a foundation; undo clears the mark.
class SetThronCradCommand : public ICommand {
public:
    SetThronCradCommand(IManagerBaseCommands& managerContext, int cardId);

    void execute() override;
    void unexecute() override;

    bool executed = false;
    IManagerBaseCommands& manager;
    int id;
};
