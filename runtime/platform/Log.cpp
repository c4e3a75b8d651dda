/*
 * Sends each line to the sink when one is set, otherwise to standard error, where progress lines
 * pass only in verbose mode. One state, created on first use, holds the sink, the flag and the
 * lock that every public call takes first.
 */
#include "runtime/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace rt::platform {

namespace {

struct LogState {
    // Recursive because a sink runs with the lock held and may log again on the same thread.
    std::recursive_mutex mutex;
    Log::Sink sink;
    bool verbose = false;
};

// Never destroyed, so objects torn down at exit can still log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

void WriteToStandardError(std::string_view line) {
    // Line and newline go out in one write, and the flush keeps them if the process dies.
    std::string text(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace

void Log::Write(std::string_view line) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(line);
    } else if (state.verbose) {
        WriteToStandardError(line);
    }
}

void Log::Warn(std::string_view line) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(line);
    } else {
        WriteToStandardError(line);
    }
}

void Log::SetVerbose(bool verbose) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.verbose = verbose;
}

Log::Sink Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    Sink previous = std::move(state.sink);
    state.sink = std::move(sink);
    return previous;
}

} // namespace rt::platform
