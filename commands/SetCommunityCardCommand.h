#pragma once

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

// Marks a card as already paid for reaching a tableau column; undo clears the mark.
class SetCommunityCardCommand : public ICommand {
public:
    SetCommunityCardCommand(IManagerBaseCommands& managerContext, int cardId);

    void execute() override;
    void unexecute() override;

    bool executed = false;
    IManagerBaseCommands& manager;
    int id;
};
