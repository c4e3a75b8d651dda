#pragma once

#include <stdexcept>
#include <string>

namespace rt::platform {

// Raised for an asset that is not there; what() is "Asset can't found", Name() says which.
class AssetNotFound : public std::runtime_error {
public:
    explicit AssetNotFound(std::string name) : std::runtime_error("Asset can't found"), name(std::move(name)) {}
    const std::string& Name() const { return name; }

private:
    std::string name;
};

} // namespace rt::platform
