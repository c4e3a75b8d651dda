#pragma once

#include "commands/ICommand.h"
#include "commands/IManagerBaseCommands.h"

// Adds to the score and gives the ads manager its chance at a coffee break; undo takes the amount back.
class ScoringCommand : public ICommand {
public:
    ScoringCommand(IManagerBaseCommands& managerContext, int amount);

    void execute() override;
    void unexecute() override;

    bool executed = false;
    IManagerBaseCommands& manager;
    int score;
};
