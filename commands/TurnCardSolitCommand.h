#pragma once

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

// Inverts a card's face in the engine; undo inverts it back.
class TurnCardSolitCommand : public ICommand {
public:
    TurnCardSolitCommand(IManagerBaseCommands& managerContext, int cardId);

    void execute() override;
    void unexecute() override;

    bool executed = false;
    IManagerBaseCommands& manager;
    int id;
};
