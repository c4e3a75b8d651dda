#pragma once

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"

// Shakes a card whose move was refused. Never kept for undo.
class ShakeCardCommand : public ICommand {
public:
    ShakeCardCommand(IViewBaseCommands& viewContext, int id);

    void execute() override { viewer.ShakeCard(id); }
    // Throws std::logic_error("Shake can't be unexecuted!").
    void unexecute() override;

    IViewBaseCommands& viewer;
    int id;
};
