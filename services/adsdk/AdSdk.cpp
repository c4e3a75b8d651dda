/*
 * Keeps the SDK and its factory in function-local statics, built on first use whatever the order
 * of other static objects.
 */
#include "services/adsdk/AdSdk.h"

namespace {

std::unique_ptr<IAdSdk>& Instance() {
    static std::unique_ptr<IAdSdk> instance;
    return instance;
}

std::function<std::unique_ptr<IAdSdk>()>& Factory() {
    static std::function<std::unique_ptr<IAdSdk>()> factory;
    return factory;
}

} // namespace

IAdSdk* AdSdk::Current() {
    auto& instance = Instance();
    if (!instance && Factory())
        instance = Factory()();
    return instance.get();
}

// The caller takes ownership of the previous SDK; after a null replacement, Current() turns to the
// factory again.
std::unique_ptr<IAdSdk> AdSdk::ReplaceCurrent(std::unique_ptr<IAdSdk> sdk) {
    auto previous = std::move(Instance());
    Instance() = std::move(sdk);
    return previous;
}

void AdSdk::SetFactory(std::function<std::unique_ptr<IAdSdk>()> factory) {
    Factory() = std::move(factory);
}
