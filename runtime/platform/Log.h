#pragma once

#include <functional>
#include <string_view>

namespace rt::platform {

// The platform log: plain text lines. On desktop they go to standard error; a test or tool can route them
// elsewhere with SetSink, and a sink gets every line. On standard error the game's progress lines (Write) show only
// when verbose, so a healthy start prints nothing; warnings and errors (Warn) always show. Safe to call from any
// thread; lines never interleave.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    // A progress line: what the game is doing.
    static void Write(std::string_view line);
    // Something went wrong or was not as expected: a player or a maintainer should see it.
    static void Warn(std::string_view line);

    // Progress lines on standard error too (the game's --verbose).
    static void SetVerbose(bool verbose);

    // Replaces where lines go (an empty sink restores standard error) and returns the previous sink.
    // A sink runs under the log's lock: it may write to the log again but must not block on other threads.
    static Sink SetSink(Sink sink);
};

} // namespace rt::platform
