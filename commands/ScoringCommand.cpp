#include "commands/ScoringCommand.h"

#include "commands/CommandLinks.h"
#include "runtime/platform/Log.h"

ScoringCommand::ScoringCommand(IManagerBaseCommands& managerContext, int amount) : manager(managerContext), score(amount) {}

void ScoringCommand::execute() {
    manager.Score(score);
    // A saved match being replayed pays nothing anew, so it is no occasion for a coffee break.
    if (CommandLinks::ContinueModeGame().IsLoadSuccess()) {
        CommandLinks::ManagerAds().TryShowCoffeeBreak();
        rt::platform::Log::Write("MANAGER ADS TRY SHOW SCORING");
    }
    executed = true;
}

void ScoringCommand::unexecute() {
    manager.Score(-score);
    executed = false;
}
