#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt::platform {

// Raised for an asset that is not there; what() is "Asset can't found: " + its name, and for a file, the folders
// that were searched. Name() says which asset.
class AssetNotFound : public std::runtime_error {
public:
    explicit AssetNotFound(std::string name) : std::runtime_error("Asset can't found: " + name), name(std::move(name)) {}
    AssetNotFound(std::string name, const std::vector<std::filesystem::path>& searched)
        : std::runtime_error(Message(name, searched)), name(std::move(name))
    {
    }
    const std::string& Name() const { return name; }

private:
    static std::string Message(const std::string& name, const std::vector<std::filesystem::path>& searched)
    {
        std::string text = "Asset can't found: " + name + " (searched ";
        if (searched.empty()) {
            return text + "no folder: none of the asset folders exists)";
        }
        for (std::size_t i = 0; i < searched.size(); ++i) {
            text += (i > 0 ? ", " : "") + searched[i].string();
        }
        return text + ")";
    }

    std::string name;
};

} // namespace rt::platform
