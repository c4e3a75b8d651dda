#pragma once

#include <stdexcept>
#include <string>

namespace rt::platform {

// The preference file is there but is not a sound preference database: damaged pages, another kind of file, or a
// folder in its place. Unlike a file that merely cannot be written, it has to be replaced.
class PreferenceFileDamaged : public std::runtime_error {
public:
    explicit PreferenceFileDamaged(const std::string& what) : std::runtime_error(what) {}
};

} // namespace rt::platform
