#pragma once

#include "services/loader/ILoaderServices.h"

#include <memory>

// The services the loader starts, as one process-wide object the app puts in place. Until it does, a stand-in
// serves that writes a log line for every call, never answers the reward service's wait and does nothing else.
class LoaderServices {
public:
    static ILoaderServices& Current();
    // Puts `services` in place (none: the logging stand-in again) and hands back the previous one.
    static std::unique_ptr<ILoaderServices> ReplaceCurrent(std::unique_ptr<ILoaderServices> services);
};
