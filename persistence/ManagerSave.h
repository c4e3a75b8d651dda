#pragma once

#include "persistence/PlayerVar.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

// The services' small named values, kept in memory in order and written as one text under "VorSav":
// name::value pairs joined with "||". A value read before it exists is created with the caller's default.
class ManagerSave {
public:
    static constexpr const char* KEY_SAVE = "VorSav";
    static constexpr const char* VAR_SEPARATOR = "||";

    static constexpr const char* VAR_KESTREL_ID = "KestrelID";
    static constexpr const char* VAR_KESTREL_TIMER = "KestrelTimer";
    static constexpr const char* VAR_KESTREL_RESET = "KestrelReset";
    static constexpr const char* NO_KESTREL_ID = "-1";

    static void Init();
    // Writes the whole list under "VorSav" (no flush).
    static void Save();

    static bool GetBool(std::string_view _varName, bool _defaultValue);
    static int GetInt(std::string_view _varName, int _defaultValue);
    static std::string GetString(std::string_view _varName, std::string_view _defaultValue);
    static void SetBool(std::string_view _varName, bool _value, bool _shouldSave);
    static void SetInt(std::string_view _varName, int _value, bool _shouldSave);
    // A name or text holding "||" or "::", a text ending in "|" or a name ending in ":" would split into other
    // variables when loaded; it is refused (logged) and the stored value stays as it was.
    static void SetString(std::string_view _varName, std::string_view _value, bool _shouldSave);

    // The first variable of that name, or none.
    static PlayerVar* GetVar(std::string_view _name);
    // True when the variable existed; otherwise creates it without a value, appends it and returns false.
    // Either way _playerVar points at it.
    static bool TryGetVar(std::string_view _name, PlayerVar*& _playerVar);

    static std::string PlayerVarsToSaveString();
    static std::deque<PlayerVar> SaveStringToPlayerVars();

    static std::string KestrelID();
    static void SetKestrelID(std::string_view value);
    static int Kestrel20Timer();
    static void SetKestrel20Timer(int value);
    // Seconds since 1970, kept as 64-bit decimal text so that it runs past 2038; a stored 32-bit value reads as it
    // is. Text that is not an integer reads as -1.
    static std::int64_t Kestrel20Reset();
    static void SetKestrel20Reset(std::int64_t value);

    // Forgets everything in memory, as a new run of the app starts (tests).
    static void Unload();

    static bool isInit;
    static std::string saveString;
    // A deque, so that a variable handed out stays where it is when others are appended.
    static std::deque<PlayerVar> playerVars;
};
