#pragma once

#include "runtime/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// A picture for an image: an asset file (SVG is rendered at the size it is drawn at, PNG is scaled) or pixels
// made in code. Backends cache what they render under the sprite's id.
class Sprite {
public:
    // `path` is relative to the assets folder ("cards/back.svg").
    static std::shared_ptr<Sprite> FromAsset(std::string path, Vector2 nativeSize = {});
    // RGBA, 4 bytes a pixel, rows top to bottom.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);

    std::uint64_t Id() const { return id_; }
    const std::string& Path() const { return path_; }
    bool IsFromPixels() const { return !pixels_.empty(); }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // The size the picture was made for; zero when unknown.
    Vector2 NativeSize() const { return nativeSize_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    Sprite() = default;
    static std::uint64_t NextId();

    std::uint64_t id_ = 0;
    std::string path_;
    std::string name_;
    std::vector<std::uint8_t> pixels_;
    Vector2 nativeSize_;
};

} // namespace rt
