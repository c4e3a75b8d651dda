#pragma once

#include "ui/IWindowLinks.h"

// The table scene as the result and win windows reach it.
class WindowLinks : public IWindowLinks {
public:
    bool GetBestTime() override;
    void SaveMedalCurrentMonth() override;
    void ClearAllDataCard(bool reset) override;
};
