#pragma once

#include <memory>
#include <utility>

namespace rt::platform {

// Holds the process-wide instance of a service: made on first use, replaceable by tests and backends.
template <class Service>
class ServiceSlot {
public:
    template <class MakeDefault>
    Service& Get(MakeDefault makeDefault) {
        if (!instance) instance = makeDefault();
        return *instance;
    }

    // Puts another instance in place and hands back the previous one (possibly none).
    std::unique_ptr<Service> Replace(std::unique_ptr<Service> next) {
        auto previous = std::move(instance);
        instance = std::move(next);
        return previous;
    }

private:
    std::unique_ptr<Service> instance;
};

} // namespace rt::platform
