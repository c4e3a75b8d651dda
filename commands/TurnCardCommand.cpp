/*
 * Execute asks for the open face whatever `open` holds; that field only tells undo which face to
 * restore.
 */
#include "commands/TurnCardCommand.h"

TurnCardCommand::TurnCardCommand(IViewBaseCommands& viewContext, int cardId, bool isOpen)
    : viewer(viewContext), id(cardId), open(isOpen) {}

void TurnCardCommand::execute() {
    viewer.TurnCard(id, true);
    executed = true;
}

void TurnCardCommand::unexecute() {
    viewer.TurnCard(id, open);
    executed = false;
}
