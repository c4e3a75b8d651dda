#include "app/MatchResumeLink.h"

#include "commands/CommandLinks.h"

bool MatchResumeLink::LoadSuccess() const {
    return CommandLinks::ContinueModeGame().IsLoadSuccess();
}

void MatchResumeLink::SetLoadSuccess(bool) {
    // The record in place reports its load complete by itself.
}

void MatchResumeLink::Install() {
    static MatchResumeLink link;
    IMatchResume::SetLocator([] { return &link; });
}
