/*
 * Holds a list of named text values in static memory, filled by Init from one preference string
 * and written back as one string by Save. The typed getters and setters all go through TryGetVar,
 * which appends a missing variable, so even a read can lengthen the list. Such a default reaches
 * the store only with a later Save. Init has to come before the first access, because loading
 * replaces the whole list. The Kestrel accessors are fixed names on top of these, and their
 * setters ask for a save at once.
 */
#include "persistence/ManagerSave.h"

#include "runtime/platform/Log.h"
#include "runtime/platform/PreferenceStore.h"

#include <charconv>
#include <vector>

using rt::platform::Log;
using rt::platform::PreferenceStore;

bool ManagerSave::isInit = false;
// The text as Init loaded it. Save builds its text from playerVars and leaves this one alone, so
// it does not follow later changes.
std::string ManagerSave::saveString;
std::deque<PlayerVar> ManagerSave::playerVars;

namespace {

bool HoldsSeparator(std::string_view text) {
    return text.find(ManagerSave::VAR_SEPARATOR) != std::string_view::npos ||
           text.find(PlayerVar::NAME_VALUE_SEPARATOR) != std::string_view::npos;
}

// Whether a variable would load back as itself. Besides a separator inside, a '|' ending the value runs into the
// "||" after it, and a ':' ending the name into the "::" after it: either shifts the split by one character, so
// the next variable or this value would load under a wrong name.
bool LoadsBackAsItself(std::string_view name, std::string_view value) {
    if (HoldsSeparator(name) || HoldsSeparator(value))
        return false;
    // For example "a" with value "x|" followed by b::1 is written a::x|||b::1, which splits into
    // "a::x" and "|b::1": the value loses its bar and the next name gains it.
    if (!value.empty() && value.back() == ManagerSave::VAR_SEPARATOR[0])
        return false;
    // Name "a:" with value "1" is written a:::1 and would split at the first "::" into "a" and
    // ":1".
    return name.empty() || name.back() != PlayerVar::NAME_VALUE_SEPARATOR[0];
}

// Every piece of `text` between occurrences of `separator`, empty pieces included.
std::vector<std::string> SplitAll(const std::string& text, std::string_view separator) {
    // "a||||b" gives "a", "" and "b", and an empty text gives one empty piece, so callers filter.
    // The separator must not be empty, or start would never advance.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

} // namespace

void ManagerSave::Init() {
    // Later calls do nothing, so values changed in memory are not overwritten by the stored text.
    if (isInit)
        return;
    auto& store = PreferenceStore::Current();
    if (store.HasKey(KEY_SAVE)) {
        Log::Write("VorSav found, Loading");
        saveString = store.GetString(KEY_SAVE);
        // Parses the static saveString, so that has to be assigned first.
        playerVars = SaveStringToPlayerVars();
    }
    isInit = true;
}

void ManagerSave::Save() {
    PreferenceStore::Current().SetString(KEY_SAVE, PlayerVarsToSaveString());
}

std::deque<PlayerVar> ManagerSave::SaveStringToPlayerVars() {
    Log::Write("Start init SaveString to PlayerVar");
    std::deque<PlayerVar> vars;
    for (const std::string& piece : SplitAll(saveString, VAR_SEPARATOR)) {
        // An empty save text arrives as one empty piece and must not become a nameless variable.
        if (piece.empty())
            continue;
        const auto parts = SplitAll(piece, PlayerVar::NAME_VALUE_SEPARATOR);
        // Exactly one "::" is required: "a::" is kept with an empty value, while "a" and "a::b::c"
        // are dropped. Repeated names are all kept, and GetVar then finds the first.
        if (parts.size() != 2)
            continue;
        Log::Write("New player Var : " + parts[0] + ", value : " + parts[1]);
        vars.emplace_back(parts[0], parts[1]);
    }
    return vars;
}

std::string ManagerSave::PlayerVarsToSaveString() {
    std::string text;
    for (std::size_t i = 0; i < playerVars.size(); ++i) {
        // The separator goes only between entries, giving a::1||b::t with none at the end.
        if (i > 0)
            text += VAR_SEPARATOR;
        text += playerVars[i].GetSaveString();
    }
    return text;
}

PlayerVar* ManagerSave::GetVar(std::string_view _name) {
    for (PlayerVar& var : playerVars) {
        if (var.varName == _name)
            return &var;
    }
    return nullptr;
}

bool ManagerSave::TryGetVar(std::string_view _name, PlayerVar*& _playerVar) {
    _playerVar = GetVar(_name);
    if (_playerVar)
        return true;
    Log::Write("ManagerSave: var " + std::string(_name) + " doesn't exist, creating one");
    // The new variable has no value yet, and its empty text would read as -1 or false, so each
    // caller sets one right away. The pointer holds until Init or Unload replaces or clears the
    // list.
    _playerVar = &playerVars.emplace_back(std::string(_name));
    return false;
}

bool ManagerSave::GetBool(std::string_view _varName, bool _defaultValue) {
    PlayerVar* var = nullptr;
    if (TryGetVar(_varName, var))
        return var->BoolValue();
    // The default becomes the variable's value, so a later call with a different default still
    // gets this first one. GetInt and GetString do the same: after GetInt("x", 5), GetInt("x", 9)
    // returns 5.
    var->SetBoolValue(_defaultValue);
    return _defaultValue;
}

int ManagerSave::GetInt(std::string_view _varName, int _defaultValue) {
    PlayerVar* var = nullptr;
    if (TryGetVar(_varName, var))
        return var->IntValue();
    var->SetIntValue(_defaultValue);
    return _defaultValue;
}

std::string ManagerSave::GetString(std::string_view _varName, std::string_view _defaultValue) {
    PlayerVar* var = nullptr;
    if (TryGetVar(_varName, var))
        return var->StringValue();
    var->SetStringValue(std::string(_defaultValue));
    return std::string(_defaultValue);
}

void ManagerSave::SetBool(std::string_view _varName, bool _value, bool _shouldSave) {
    PlayerVar* var = nullptr;
    TryGetVar(_varName, var);
    var->SetBoolValue(_value);
    // Without the flag the change stays in memory until some later Save, which writes the whole
    // list.
    if (_shouldSave)
        Save();
}

void ManagerSave::SetInt(std::string_view _varName, int _value, bool _shouldSave) {
    PlayerVar* var = nullptr;
    TryGetVar(_varName, var);
    var->SetIntValue(_value);
    if (_shouldSave)
        Save();
}

void ManagerSave::SetString(std::string_view _varName, std::string_view _value, bool _shouldSave) {
    // The text has no escape: a separator inside would let the value forge other variables when loaded.
    if (!LoadsBackAsItself(_varName, _value)) {
        Log::Warn("ManagerSave: value of " + std::string(_varName) + " holds a separator, not stored");
        return;
    }
    PlayerVar* var = nullptr;
    TryGetVar(_varName, var);
    var->SetStringValue(std::string(_value));
    if (_shouldSave)
        Save();
}

std::string ManagerSave::KestrelID() {
    return GetString(VAR_KESTREL_ID, NO_KESTREL_ID);
}
void ManagerSave::SetKestrelID(std::string_view value) {
    SetString(VAR_KESTREL_ID, value, true);
}
int ManagerSave::Kestrel20Timer() {
    return GetInt(VAR_KESTREL_TIMER, 0);
}
void ManagerSave::SetKestrel20Timer(int value) {
    SetInt(VAR_KESTREL_TIMER, value, true);
}
std::int64_t ManagerSave::Kestrel20Reset() {
    // The first read creates the variable as "0", so an unset time reads as 0 and not as the error
    // value.
    const std::string text = GetString(VAR_KESTREL_RESET, "0");
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // Trailing characters, empty text and numbers beyond 64 bits all end here; "12x" is not read
    // as 12.
    if (error != std::errc{} || next != end)
        return PlayerVar::NOT_AN_INTEGER;
    return value;
}
void ManagerSave::SetKestrel20Reset(std::int64_t value) {
    SetString(VAR_KESTREL_RESET, std::to_string(value), true);
}

// The stored text is untouched: changes not yet saved are lost, and clearing isInit lets the next
// Init load again.
void ManagerSave::Unload() {
    isInit = false;
    saveString.clear();
    playerVars.clear();
}
