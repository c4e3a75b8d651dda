/*
 * Joins two commands, owned by the pair, into one whose undo runs in the opposite order; a missing
 * second one is skipped.
 */
#include "commands/CommandsPair.h"

#include <stdexcept>

CommandsPair::CommandsPair(std::unique_ptr<ICommand> first, std::unique_ptr<ICommand> second)
    : command1(std::move(first)), command2(std::move(second)) {
    // Tests the member, because first was emptied by the move.
    if (!command1) throw std::invalid_argument("CommandsPair needs a first command");
}

void CommandsPair::execute() {
    command1->execute();
    if (command2) command2->execute();
    executed = true;
}

void CommandsPair::unexecute() {
    if (command2) command2->unexecute();
    command1->unexecute();
    executed = false;
}
