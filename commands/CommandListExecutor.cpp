/*
 * Runs commands by index and advances only after execute returns, so one that throws stays next.
 */
#include "commands/CommandListExecutor.h"

#include <stdexcept>

void CommandListExecutor::ExecuteNext() {
    if (!HasNext()) throw std::logic_error("no next command");
    listCommands[static_cast<std::size_t>(iterator)]->execute();
    ++iterator;
}

void CommandListExecutor::Reset() {
    listCommands.clear();
    // Must go back with the list, or commands added later would be skipped.
    iterator = 0;
}
