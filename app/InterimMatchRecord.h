#pragma once

#include "commands/IContinueModeGame.h"

// Until the match-resume record exists: always loaded, keeps no steps, and forgets the chosen deal when asked,
// so that the next game deals anew.
class InterimMatchRecord : public IContinueModeGame {
public:
    bool IsLoadSuccess() const override { return true; }
    void AddDataStep(int, int, int, bool) override {}
    void UndoCardInMatch() override {}
    void ClearAllDataCard(bool reset) override;
};
