/*
 * Stores one month's figures as given; the medal isn't recomputed from earn.
 */
#include "calendar/CalendarMonthData.h"

CalendarMonthData::CalendarMonthData(int year, int month, GameSettings::MedalType medal, int earn, int total)
    : year(year), month(month), medal(medal), earn(earn), total(total) {}
