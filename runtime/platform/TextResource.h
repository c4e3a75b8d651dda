#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/platform/AssetNotFound.h"

namespace rt::platform {

// Read-only text assets by name: the path under the asset folder, with or without its ".txt".
class TextResource {
public:
    static std::optional<std::string> TryLoad(std::string_view name);
    // Throws AssetNotFound when there is no such resource.
    static std::string Load(std::string_view name);
};

} // namespace rt::platform
