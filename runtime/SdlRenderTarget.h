#pragma once

#include "runtime/RenderTarget.h"
#include "runtime/Vector2.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class PictureCache;

// Draws into an SDL renderer (a window's GPU renderer or a software renderer on a surface). Sprites are
// rendered once per drawn pixel size (SVG at exactly that size) and kept; texts are rendered with SDL_ttf and
// kept while they stay the same.
class SdlRenderTarget final : public RenderTarget {
public:
    SdlRenderTarget(SDL_Renderer* renderer, Vector2 screenSize);
    SdlRenderTarget(const SdlRenderTarget&) = delete;
    SdlRenderTarget& operator=(const SdlRenderTarget&) = delete;
    ~SdlRenderTarget() override;

    void SetScreenSize(Vector2 size) { screen_ = size; }
    void Clear(Color color) override;
    void FillRect(const Matrix2D& world, Rect local, Color color) override;
    void DrawSprite(const Sprite& sprite, const Matrix2D& world, Rect local, Rect uv, Color color) override;
    void DrawText(const Text& text, const Matrix2D& world, Rect local, Color color) override;
    void PushClip(Rect screen) override;
    void PopClip() override;

    // Where a text's picture lands inside `local`, in local units; false when it draws nothing.
    bool TextQuad(const Text& text, const Matrix2D& world, Rect local, Rect& quad);
    std::size_t CachedTextures() const { return sprites_.size() + texts_.size(); }
    // Picture files read and rasterised so far by every target of the process (start-up work shows here).
    static std::size_t PicturesMade() { return picturesMade_; }
    // Pictures that take long to rasterise are kept in `cache` and read back from it on later runs.
    void CacheSlowPictures(std::shared_ptr<PictureCache> cache) { pictureCache_ = std::move(cache); }
    // Installs the SDL_ttf text measurer used by layouts.
    static void InstallTextMeasurer();

private:
    void Quad(SDL_Texture* texture, const Matrix2D& world, Rect local, Rect uv, Color color);
    SDL_Texture* SpriteTexture(const Sprite& sprite, int width, int height);
    std::uint64_t FileKey(const std::string& path);
    SDL_Texture* TextTexture(const Text& text, const Matrix2D& world, Rect local);
    // Where `texture`, the picture of `text`, lands inside `local`.
    static Rect TextPlace(SDL_Texture* texture, const Text& text, const Matrix2D& world, Rect local);
    // `texture`'s `source` part scaled to width x height, made once.
    SDL_Texture* Scaled(SDL_Texture* texture, const SDL_Rect& source, int width, int height);
    // Forgets the scaled copies of `source` (of every texture when null) before it goes.
    void DropScaled(SDL_Texture* source);
    void ApplyClip();

    SDL_Renderer* renderer_;
    Vector2 screen_;
    std::map<std::tuple<std::uint64_t, int, int>, SDL_Texture*> sprites_;
    std::map<std::string, std::uint64_t> fileKeys_;
    std::map<std::tuple<std::string, std::string, int, int, int>, std::pair<SDL_Texture*, std::uint64_t>> texts_;
    std::uint64_t textUse_ = 0;
    // Software renderer: textures are drawn through scaled copies (Scaled).
    bool copiesScaled_;
    std::map<std::tuple<SDL_Texture*, int, int, int, int, int, int>, std::pair<SDL_Texture*, std::uint64_t>> scaled_;
    std::uint64_t scaledUse_ = 0;
    // Sprite pictures without a transparent pixel.
    std::set<SDL_Texture*> opaque_;
    std::vector<Rect> clips_;
    std::map<std::string, bool> reported_;
    static inline std::atomic<std::size_t> picturesMade_{0};
    std::shared_ptr<PictureCache> pictureCache_;
};

} // namespace rt
