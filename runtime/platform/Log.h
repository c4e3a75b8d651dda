#pragma once

#include <functional>
#include <string_view>

namespace rt::platform {

// The platform log: plain text lines, no levels. On desktop the lines go to standard error; a test or tool can
// route them elsewhere with SetSink. Safe to call from any thread; lines never interleave.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void Write(std::string_view line);

    // Replaces where lines go (an empty sink restores standard error) and returns the previous sink.
    // A sink runs under the log's lock: it may write to the log again but must not block on other threads.
    static Sink SetSink(Sink sink);
};

} // namespace rt::platform
