#pragma once

#include <functional>
#include <string>

namespace rt {

// Turns a sprite's asset name ("cards/back.svg") into a file path, through the platform's asset folder unless a
// test or tool installs its own lookup.
class AssetLocator {
public:
    using Resolver = std::function<std::string(const std::string& name)>;

    static std::string Resolve(const std::string& name);
    static void SetResolver(Resolver resolver);

private:
    static std::string DefaultResolve(const std::string& name);
};

} // namespace rt
