#pragma once

#include <string>

// Starting another app on the device, or its page in the store.
class IAppLauncher {
public:
    virtual ~IAppLauncher() = default;
    // Starts the installed app with this package id; false when there is none to start.
    virtual bool LaunchPackage(const std::string& packageId) = 0;
    // Opens an address (a store page) with the system's handler; false when it could not.
    virtual bool OpenAddress(const std::string& address) = 0;
};
