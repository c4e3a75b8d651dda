/*
 * Runs a command before storing it, so one that throws never enters the undo history.
 */
#include "commands/CommandExecutor.h"

#include <stdexcept>

#include "commands/CommandLinks.h"

void CommandExecutor::Execute(std::unique_ptr<ICommand> command, bool canUndo) {
    command->execute();
    if (canUndo) executedCommands.push_back(std::move(command));
}

void CommandExecutor::Unexecute() {
    if (executedCommands.empty()) throw std::logic_error("no commands found");
    executedCommands.back()->unexecute();
    // Popped only after unexecute returns; if that throws, the command stays on top.
    executedCommands.pop_back();
    CommandLinks::ContinueModeGame().UndoCardInMatch();
}
