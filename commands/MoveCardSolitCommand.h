#pragma once

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

// Moves a card (with the cards on it) in the engine; undo puts it back on what it lay on when built.
class MoveCardSolitCommand : public ICommand {
public:
    MoveCardSolitCommand(IManagerBaseCommands& managerContext, int id, int destination_id, int parent_id);

    void execute() override;
    void unexecute() override;

    bool executed = false;
    IManagerBaseCommands& manager;
    int id;
    int dest_id;
    int parent_id;
};
