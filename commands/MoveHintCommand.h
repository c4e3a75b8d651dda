#pragma once

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"

// Shows a hint: the card flies to its target and back. Nothing to undo.
class MoveHintCommand : public ICommand {
public:
    MoveHintCommand(IViewBaseCommands& viewContext, int id, int destination_id);

    void execute() override { viewer.MoveCard(id, dest_id, true, true); }
    void unexecute() override {}

    IViewBaseCommands& viewer;
    int id;
    int dest_id;
};
