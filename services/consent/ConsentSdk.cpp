/*
 * Holds one SDK instance and one factory in function statics, which are built on first use and so
 * are ready even for calls made during static initialisation.
 */
#include "services/consent/ConsentSdk.h"

namespace {

std::unique_ptr<IConsentSdk>& Instance() {
    static std::unique_ptr<IConsentSdk> instance;
    return instance;
}

std::function<std::unique_ptr<IConsentSdk>()>& Factory() {
    static std::function<std::unique_ptr<IConsentSdk>()> factory;
    return factory;
}

} // namespace

IConsentSdk* ConsentSdk::Current() {
    auto& instance = Instance();
    // After a null replacement, or a factory that returned null, the next call runs the factory
    // again.
    if (!instance && Factory())
        instance = Factory()();
    return instance.get();
}

std::unique_ptr<IConsentSdk> ConsentSdk::ReplaceCurrent(std::unique_ptr<IConsentSdk> sdk) {
    auto previous = std::move(Instance());
    Instance() = std::move(sdk);
    return previous;
}

void ConsentSdk::SetFactory(std::function<std::unique_ptr<IConsentSdk>()> factory) {
    Factory() = std::move(factory);
}
