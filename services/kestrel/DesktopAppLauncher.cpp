/*
 * Reports each package launch as failed after logging it, so a caller can fall back to
 * OpenAddress.
 */
#include "services/kestrel/DesktopAppLauncher.h"

#include "runtime/platform/Log.h"
#include "runtime/platform/UrlOpener.h"

bool DesktopAppLauncher::LaunchPackage(const std::string& packageId) {
    rt::platform::Log::Write("No app " + packageId + " on this device");
    return false;
}

bool DesktopAppLauncher::OpenAddress(const std::string& address) {
    return rt::platform::UrlOpener::Open(address);
}
