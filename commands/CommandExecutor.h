#pragma once

#include <memory>
#include <vector>

#include "commands/ICommand.h"

// Runs commands and keeps the undoable ones; undo is strictly last in, first out.
class CommandExecutor {
public:
    // With canUndo false the command is dropped after it ran (a shake, a snap back).
    void Execute(std::unique_ptr<ICommand> command, bool canUndo);
    // Takes back the most recent command and makes the match-resume record forget its last step.
    // Throws std::logic_error("no commands found") when there is nothing to undo.
    void Unexecute();
    bool HasCommands() const { return !executedCommands.empty(); }
    // Forgets the history without undoing anything.
    void Reset() { executedCommands.clear(); }

    std::vector<std::unique_ptr<ICommand>> executedCommands;
};
