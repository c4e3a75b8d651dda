#pragma once

#include <memory>

#include "commands/ICommand.h"

// Two commands run as one: the first, then the second; taken back in reverse. Pairs nest.
class CommandsPair : public ICommand {
public:
    // command2 may be absent.
    CommandsPair(std::unique_ptr<ICommand> command1, std::unique_ptr<ICommand> command2);

    void execute() override;
    void unexecute() override;

    bool executed = false;
    std::unique_ptr<ICommand> command1;
    std::unique_ptr<ICommand> command2;
};
