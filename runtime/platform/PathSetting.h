#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

namespace rt::platform {

// A folder chosen at run time (by a setting or a command-line option), safe to read from any thread.
class PathSetting {
public:
    std::optional<std::filesystem::path> Get() const {
        std::lock_guard lock(mutex);
        return value;
    }
    void Set(std::optional<std::filesystem::path> path) {
        std::lock_guard lock(mutex);
        value = std::move(path);
    }

private:
    mutable std::mutex mutex;
    std::optional<std::filesystem::path> value;
};

} // namespace rt::platform
