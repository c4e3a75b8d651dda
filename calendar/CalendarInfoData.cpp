/*
 * Stores the four figures as given, without checking or deriving any.
 */
#include "calendar/CalendarInfoData.h"

CalendarInfoData::CalendarInfoData(GameSettings::MedalType medal, int needToNext, int earn, int total)
    : medal(medal), needToNext(needToNext), earn(earn), total(total) {}
