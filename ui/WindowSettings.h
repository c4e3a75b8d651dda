#pragma once

#include "runtime/Prefab.h"

// The templates of the game's window kinds. Only the rules window is read by the game.
class WindowSettings {
public:
    rt::Prefab CenterPref;
    rt::Prefab StatsPref;
    rt::Prefab SettingsPref;
    rt::Prefab CardBackPref;
    rt::Prefab PlayBackgroundPref;
    rt::Prefab ManualPref;
    rt::Prefab RulePref;
    rt::Prefab ControlPref;
    rt::Prefab ScoringPref;
    rt::Prefab DailyPref;
    rt::Prefab TipsPref;
    rt::Prefab ResultPref;
    rt::Prefab ScrollPref;
    rt::Prefab DialogPref;
    rt::Prefab InputPref;
    rt::Prefab CollectionPref;
    rt::Prefab EarnMedalPref;
    rt::Prefab MenuPref;
    rt::Prefab CalendarPref;
    rt::Prefab WinPref;
    rt::Prefab CardFacePref;

    // The settings of the resources container; throws rt::platform::AssetNotFound when it has none.
    static WindowSettings& Instance();
};
