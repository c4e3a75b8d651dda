#pragma once

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"

// Shows a card face up; undo gives it back the face it had when the command was built.
class TurnCardCommand : public ICommand {
public:
    TurnCardCommand(IViewBaseCommands& viewContext, int id, bool open);

    void execute() override;
    void unexecute() override;
    void DisableOpen() { lockOpen = true; }

    bool executed = false;
    IViewBaseCommands& viewer;
    int id;
    bool open;
    bool lockOpen = false;
};
