/*
 * Turns the start-up calls into log lines that name the skipped step, so a build without services
 * still runs through the loader's sequence.
 */
#include "services/loader/LoggingLoaderServices.h"

#include "runtime/platform/Log.h"

#include <string>

namespace {

void Skipped(const char* what) {
    rt::platform::Log::Write(std::string("LOADER: no service for ") + what);
}

} // namespace

void LoggingLoaderServices::SetupAdvId() { Skipped("SetupAdvId"); }

void LoggingLoaderServices::InitAnalytics() { Skipped("InitAnalytics"); }

void LoggingLoaderServices::InitKestrel() { Skipped("InitKestrel"); }

// Writes no line and is false on every call, so a caller waiting for the id needs its own limit.
bool LoggingLoaderServices::HasRecievedID() { return false; }

void LoggingLoaderServices::SetAnalyticsCollection(bool enabled) {
    Skipped(enabled ? "SetAnalyticsCollection(true)" : "SetAnalyticsCollection(false)");
}

void LoggingLoaderServices::InitHaptics() { Skipped("InitHaptics"); }

void LoggingLoaderServices::InitReview() { Skipped("InitReview"); }

void LoggingLoaderServices::TryCallReview() { Skipped("TryCallReview"); }
