/*
 * Forwards the match-resume flag to the current ContinueModeGame, looked up on every call; without
 * one, reads give false and writes are dropped.
 */
#include "app/MatchResumeLink.h"

#include "persistence/ContinueModeGame.h"

bool MatchResumeLink::LoadSuccess() const {
    return ContinueModeGame::instance != nullptr && ContinueModeGame::instance->LoadSuccess();
}

void MatchResumeLink::SetLoadSuccess(bool value) {
    if (ContinueModeGame::instance != nullptr)
        ContinueModeGame::instance->SetLoadSuccess(value);
}

void MatchResumeLink::Install() {
    static MatchResumeLink link;
    // The locator is evaluated per lookup, so callers get null whenever no record exists.
    IMatchResume::SetLocator(
        []() -> IMatchResume* { return ContinueModeGame::instance != nullptr ? &link : nullptr; });
}
