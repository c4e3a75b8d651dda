#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform/Log.h"

namespace rt::platform {

// Collects every log line written while it lives (for tests), then puts the previous sink back.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view line) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    Log::Sink previous;
};

} // namespace rt::platform
