#pragma once

// One change of the game that can be performed and taken back. A command is built for one use: executed once
// and, if undone, undone once.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void execute() = 0;
    virtual void unexecute() = 0;
};
