/*
 * Installs a sink that copies each line into a list, guarded by its own mutex because readers
 * don't hold the log's lock.
 */
#include "runtime/platform/LogCapture.h"

#include <algorithm>

namespace rt::platform {

LogCapture::LogCapture() {
    previous = Log::SetSink([this](std::string_view line) {
        std::lock_guard lock(mutex);
        lines.emplace_back(line);
    });
}

// Nested captures must end newest first, as each restores the sink it found.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(mutex);
    return lines;
}

bool LogCapture::Contains(std::string_view line) const {
    std::lock_guard lock(mutex);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

} // namespace rt::platform
