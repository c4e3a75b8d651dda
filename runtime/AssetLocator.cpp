/*
 * Maps asset names to file paths, through an installed resolver when there is one and through the
 * asset folder otherwise.
 */
#include "runtime/AssetLocator.h"

#include "runtime/platform/AssetFolder.h"

namespace rt {

namespace {
AssetLocator::Resolver& CustomResolver()
{
    static AssetLocator::Resolver resolver;
    return resolver;
}
} // namespace

void AssetLocator::SetResolver(Resolver resolver)
{
    // Passing an empty resolver brings the default lookup back.
    CustomResolver() = std::move(resolver);
}

std::string AssetLocator::Resolve(const std::string& name)
{
    if (CustomResolver()) {
        return CustomResolver()(name);
    }
    return DefaultResolve(name);
}

std::string AssetLocator::DefaultResolve(const std::string& name)
{
    if (const auto found = platform::AssetFolder::Find(name)) {
        return found->string();
    }
    // A name that is not found still yields a path under the root, so callers have to handle a
    // file that does not exist.
    return (platform::AssetFolder::Root() / name).string();
}

} // namespace rt
