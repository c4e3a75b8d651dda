/*
 * Both methods go through one function-local slot, so a replacement is what the next Current call
 * returns.
 */
#include "services/loader/LoaderServices.h"

#include "runtime/platform/ServiceSlot.h"
#include "services/loader/LoggingLoaderServices.h"

namespace {

rt::platform::ServiceSlot<ILoaderServices>& Slot() {
    static rt::platform::ServiceSlot<ILoaderServices> slot;
    return slot;
}

} // namespace

ILoaderServices& LoaderServices::Current() {
    return Slot().Get([] { return std::make_unique<LoggingLoaderServices>(); });
}

std::unique_ptr<ILoaderServices> LoaderServices::ReplaceCurrent(std::unique_ptr<ILoaderServices> services) {
    return Slot().Replace(std::move(services));
}
