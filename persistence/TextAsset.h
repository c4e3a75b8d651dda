#pragma once

#include <optional>
#include <string>

// A read-only text resource of the settings asset, named by its path under the asset folder
// ("deals/draw1.txt"). The text is read on first use and kept.
class TextAsset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string name);

    // A resource whose text is given directly (tests, tools).
    static TextAsset FromText(std::string text);

    const std::string& Name() const { return name; }
    // Throws rt::platform::AssetNotFound ("Asset can't found") when the resource is not there.
    const std::string& Text() const;

private:
    std::string name;
    mutable std::optional<std::string> text;
};
