#pragma once

#include <memory>
#include <vector>

#include "commands/ICommand.h"

// A cursor over a list of commands, run one at a time in order and never kept for undo.
class CommandListExecutor {
public:
    void Add(std::unique_ptr<ICommand> command) { listCommands.push_back(std::move(command)); }
    bool HasNext() const { return iterator < static_cast<int>(listCommands.size()); }
    // Throws std::logic_error("no next command") past the end.
    void ExecuteNext();
    void Reset();

    int iterator = 0;
    std::vector<std::unique_ptr<ICommand>> listCommands;
};
