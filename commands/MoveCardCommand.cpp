/*
 * Moves a card on the board, with an executed flag that makes execute and unexecute alternate.
 */
#include "commands/MoveCardCommand.h"

#include <stdexcept>

#include "commands/CommandLinks.h"

MoveCardCommand::MoveCardCommand(IViewBaseCommands& viewContext, int cardId, int destination_id, int parentId,
                                 bool withAnimation)
    : viewer(viewContext), id(cardId), dest_id(destination_id), parent_id(parentId), animation(withAnimation) {}

void MoveCardCommand::execute() {
    if (executed) throw std::logic_error("Cant execute command already executed");
    if (CommandLinks::ContinueModeGame().IsLoadSuccess()) viewer.MoveCard(id, dest_id, animation, false);
    // Set even when the board was left alone during a restore, so the command can still be undone
    // later.
    executed = true;
}

void MoveCardCommand::unexecute() {
    if (!executed) throw std::logic_error("Cant undo command not executed yet");
    viewer.MoveCard(id, parent_id, animation, false);
    executed = false;
}
