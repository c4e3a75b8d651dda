#pragma once

#include "calendar/screen/ICalendarFlow.h"

// The calendar screen's calls into the table: the HUD of the stage manager, the match resume, the flow
// dispatcher.
class CalendarFlow : public ICalendarFlow {
public:
    void ShowHUD() override;
    void ClearAllDataCard(bool reset) override;
    void FromCalendarToGame() override;
    bool HasLiveGame() override;
    void FromCalendarClosed() override;
};
