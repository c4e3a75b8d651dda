/*
 * Sets a card's tableau mark; undo writes false whatever stood before, which fits because
 * CommandBuilder adds it only for unmarked cards.
 */
#include "commands/SetCommunityCardCommand.h"

SetCommunityCardCommand::SetCommunityCardCommand(IManagerBaseCommands& managerContext, int cardId) : manager(managerContext), id(cardId) {}

void SetCommunityCardCommand::execute() {
    manager.SetCommunityCardMove(id, true);
    executed = true;
}

void SetCommunityCardCommand::unexecute() {
    manager.SetCommunityCardMove(id, false);
    executed = false;
}
