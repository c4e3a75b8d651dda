#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/platform/MemoryPreferenceBacking.h"
#include "runtime/platform/PreferenceStore.h"

// What every harness needs: the input as text, and a preference store in memory that the parsers read from.
namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A fresh store in memory for one input; the game's code reaches it through PreferenceStore::Current().
inline rt::platform::PreferenceStore& FreshStore() {
    rt::platform::PreferenceStore::ReplaceCurrent(std::make_unique<rt::platform::PreferenceStore>(
        std::make_unique<rt::platform::MemoryPreferenceBacking>()));
    return rt::platform::PreferenceStore::Current();
}

} // namespace fuzz
