#pragma once

#include "services/kestrel/IAppLauncher.h"

// The desktop has no launcher of phone apps: every package is missing, and addresses open in the system's
// handler.
class DesktopAppLauncher : public IAppLauncher {
public:
    bool LaunchPackage(const std::string& packageId) override;
    bool OpenAddress(const std::string& address) override;
};
