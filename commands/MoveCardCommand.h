#pragma once

#include "commands/ICommand.h"
#include "commands/IViewBaseCommands.h"

// Moves a card object on the board; undo moves it back onto parent_id.
class MoveCardCommand : public ICommand {
public:
    MoveCardCommand(IViewBaseCommands& viewContext, int id, int destination_id, int parent_id, bool animation);

    // Throws std::logic_error("Cant execute command already executed") when run twice. While a saved match is
    // being restored the board is left alone.
    void execute() override;
    // Throws std::logic_error("Cant undo command not executed yet") before execute.
    void unexecute() override;

    bool executed = false;
    IViewBaseCommands& viewer;
    int id;
    int dest_id;
    int parent_id;
    bool animation;
};
