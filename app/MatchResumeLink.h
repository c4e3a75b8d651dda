#pragma once

#include "services/IMatchResume.h"

// The match-resume record of the table scene as start-up and sound see it.
class MatchResumeLink : public IMatchResume {
public:
    bool LoadSuccess() const override;
    void SetLoadSuccess(bool value) override;

    // Points start-up and sound at the table's record.
    static void Install();
};
