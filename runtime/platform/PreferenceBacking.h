#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/platform/PreferenceValue.h"

namespace rt::platform {

// Where a PreferenceStore keeps its values between runs.
class PreferenceBacking {
public:
    using Values = std::map<std::string, PreferenceValue>;
    // A change per key: a new value, or nothing to delete the key.
    using Changes = std::map<std::string, std::optional<PreferenceValue>>;

    virtual ~PreferenceBacking() = default;

    // Everything committed so far.
    virtual Values Load() = 0;

    // Applies one save as a whole or not at all: first every key is deleted when clearAll is set, then each
    // change. Throws std::runtime_error when the save did not happen.
    virtual void Commit(bool clearAll, const Changes& changes) = 0;
};

} // namespace rt::platform
