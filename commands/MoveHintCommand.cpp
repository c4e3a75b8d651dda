/*
 * Sets up a hint flight; the viewer must outlive the command.
 */
#include "commands/MoveHintCommand.h"

MoveHintCommand::MoveHintCommand(IViewBaseCommands& viewContext, int cardId, int destination_id)
    : viewer(viewContext), id(cardId), dest_id(destination_id) {}
