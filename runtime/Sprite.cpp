/*
 * Builds sprites from an asset path or raw pixels, giving each a fresh id from one process-wide
 * counter.
 */
#include "runtime/Sprite.h"

#include <atomic>
#include <stdexcept>

namespace rt {

std::uint64_t Sprite::NextId()
{
    // Starts at 1, so a built sprite never has the default id 0.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::shared_ptr<Sprite> Sprite::FromAsset(std::string path, Vector2 nativeSize)
{
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->id_ = NextId();
    // Copied first, because the next line moves `path` away.
    sprite->name_ = path;
    sprite->path_ = std::move(path);
    sprite->nativeSize_ = nativeSize;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<std::uint8_t> rgba)
{
    // Widened before multiplying to avoid int overflow; 2 x 3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("sprite pixels do not match the size");
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->id_ = NextId();
    sprite->pixels_ = std::move(rgba);
    sprite->nativeSize_ = {static_cast<float>(width), static_cast<float>(height)};
    return sprite;
}

} // namespace rt
