/*
 * Holds what a shake needs and refuses undo, so run it with canUndo false.
 */
#include "commands/ShakeCardCommand.h"

#include <stdexcept>

ShakeCardCommand::ShakeCardCommand(IViewBaseCommands& viewContext, int cardId) : viewer(viewContext), id(cardId) {}

void ShakeCardCommand::unexecute() { throw std::logic_error("Shake can't be unexecuted!"); }
