/*
 * Draws rectangles, sprites and text with an SDL renderer, turning a world whose y grows upwards
 * into SDL's, which grows downwards. DrawSprite and DrawText first get a texture from a cache,
 * made at the size it will have on screen, and then, like FillRect, end in Quad. On the software
 * renderer Quad adds a third cache of copies already scaled to their final size. Those copies are
 * found by the address of their source texture, so they have to be dropped whenever the source is
 * destroyed. Clips form a stack whose top is the one in force.
 */
#include "runtime/SdlRenderTarget.h"

#include "runtime/AssetLocator.h"
#include "runtime/Engine.h"
#include "runtime/FontCache.h"
#include "runtime/PictureCache.h"
#include "runtime/SdlRendererChoice.h"
#include "runtime/Sprite.h"
#include "runtime/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace rt {

namespace {
constexpr std::size_t TEXT_CACHE_LIMIT = 512;
// A full sprite cache is emptied as a whole, while the text and scaled caches lose only their
// older half.
constexpr std::size_t SPRITE_CACHE_LIMIT = 1024;
constexpr int SVG_STEPS_PER_OCTAVE = 8;
// Pictures scaled once to the size they are drawn at (software renderer): the cards of a table and a few sizes of
// an animation.
constexpr std::size_t SCALED_CACHE_LIMIT = 768;
// Rasterising longer than this is worth a file in the picture cache (a table background; cards take far less).
constexpr double SLOW_PICTURE_SECONDS = 0.008;

SDL_Color ToSdl(Color c)
{
    // Adding 0.5 rounds to the nearest step where the cast alone would cut off: 0.5 gives 128.
    // Values outside 0 to 1 are clamped first, as they would not fit a byte.
    const auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The length an axis of one unit has after the transform, so rotation and mirroring don't change
// it: a = 0 and b = 2, a quarter turn at double size, still gives 2.
float Scale(const Matrix2D& m, bool horizontal)
{
    return horizontal ? std::sqrt(m.a * m.a + m.b * m.b) : std::sqrt(m.c * m.c + m.d * m.d);
}

// Sizes rounded up to one of about eight steps per doubling, so a scale animation renders an SVG a few times
// rather than once per frame; the renderer scales the nearest size down by at most a few per cent.
int QuantisedSize(int size)
{
    int octave = 1;
    while (octave * 2 <= size) {
        octave *= 2;
    }
    // For 300 the octave is 256 and the step 32, so the size becomes 320. Below 16 the step is 1
    // and sizes stay as they are.
    const int step = std::max(1, octave / SVG_STEPS_PER_OCTAVE);
    return (size + step - 1) / step * step;
}

// Every pixel fully opaque: such a picture is copied without blending, which gives the same pixels for less.
bool Opaque(SDL_Surface* surface)
{
    const SDL_PixelFormat* format = surface->format;
    // The format has no alpha bits, so there is nothing to test per pixel.
    if (format->Amask == 0) {
        return true;
    }
    // The loop reads whole 32-bit pixels. For other layouts, or a surface that can't be locked,
    // the answer is no, which only costs the blending.
    if (format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) {
        return false;
    }
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        // Rows are pitch bytes apart, which may be more than four times the width.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & format->Amask) != format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// Drops the least recently drawn half of a cache whose entries are (texture, last use), handing each texture to
// `destroy` before its entry goes.
template <typename Cache, typename Destroy>
void DropLeastRecentHalf(Cache& cache, Destroy destroy)
{
    // Sorts iterators, not copies of the entries. That needs a container whose other iterators
    // stay valid when one entry is erased, as a std::map's do.
    std::vector<std::pair<std::uint64_t, typename Cache::iterator>> order;
    for (auto i = cache.begin(); i != cache.end(); ++i) {
        order.emplace_back(i->second.second, i);
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Half rounded down: 512 entries lose 256, and a single entry stays.
    for (std::size_t i = 0; i < order.size() / 2; ++i) {
        destroy(order[i].second->second.first);
        cache.erase(order[i].second);
    }
}

// Compares from the back and ignores case, so "CARD.SVG" ends with ".svg". The length test comes
// first, or a short string would be read past its beginning.
bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), s.rbegin(),
                                                  [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}
} // namespace

SdlRenderTarget::SdlRenderTarget(SDL_Renderer* renderer, Vector2 screenSize)
    : renderer_(renderer), screen_(screenSize), copiesScaled_(SdlRendererChoice::IsSoftware(renderer))
{
    // For plain fills, so a rectangle with alpha mixes with what is below it. Textures carry their
    // own blend mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Needs the renderer to be alive still, which is why SdlBackend resets its target before
// destroying it.
SdlRenderTarget::~SdlRenderTarget()
{
    DropScaled(nullptr);
    for (auto& [key, texture] : sprites_) {
        SDL_DestroyTexture(texture);
    }
    for (auto& [key, entry] : texts_) {
        SDL_DestroyTexture(entry.first);
    }
}

void SdlRenderTarget::Clear(Color color)
{
    const SDL_Color c = ToSdl(color);
    // Lifts SDL's clip but leaves the stack alone; the next push or pop sets the clip again.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// One textured (or plain) quad. Unrotated, unmirrored quads (nearly all of them) go through the plain copy and
// fill calls, which SDL's software renderer blits far faster; the rest through the geometry API.
void SdlRenderTarget::Quad(SDL_Texture* texture, const Matrix2D& world, Rect local, Rect uv, Color color)
{
    const SDL_Color c = ToSdl(color);
    // A plain copy can neither turn nor mirror, so anything else takes the triangles at the end.
    if (world.IsAxisAligned() && world.a > 0 && world.d > 0) {
        // With y upwards the top edge is at y + height. A top at 200 on a 720-pixel screen becomes
        // 520 in SDL's terms.
        const Vector2 topLeft = world.Apply({local.x, local.y + local.height});
        const SDL_FRect dest{topLeft.x, screen_.y - topLeft.y, local.width * world.a, local.height * world.d};
        if (texture == nullptr) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dest);
            return;
        }
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // uv counts from the picture's top left, as SDL does, so y isn't turned over here. Each
        // side keeps at least one pixel: a very thin cut would otherwise round to an empty source.
        const SDL_Rect source{static_cast<int>(std::lround(uv.x * static_cast<float>(w))),
                              static_cast<int>(std::lround(uv.y * static_cast<float>(h))),
                              std::max(1, static_cast<int>(std::lround(uv.width * static_cast<float>(w)))),
                              std::max(1, static_cast<int>(std::lround(uv.height * static_cast<float>(h))))};
        if (copiesScaled_) {
            // Whole pixels, as the software renderer takes them; a scaled copy, once made, blits one to one, so a
            // clip (a redrawn rectangle) cuts it exactly where a full frame's copy would be.
            const SDL_Rect pixels{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                                  static_cast<int>(dest.h)};
            // Less than a pixel wide or high draws nothing, and Scaled is never asked for an empty
            // texture.
            if (pixels.w <= 0 || pixels.h <= 0) {
                return;
            }
            // No copy is needed when the sizes already agree. When one is needed but can't be
            // made, the source itself is drawn and SDL scales it on the spot.
            SDL_Texture* scaled = pixels.w == source.w && pixels.h == source.h ? nullptr : Scaled(texture, source, pixels.w, pixels.h);
            SDL_Texture* drawn = scaled != nullptr ? scaled : texture;
            const SDL_Rect from = scaled != nullptr ? SDL_Rect{0, 0, pixels.w, pixels.h} : source;
            // opaque_ lists source textures, not scaled copies, so the source is looked up even
            // when its copy is drawn. Blending may be left out only if the tint is fully opaque
            // too.
            SDL_SetTextureBlendMode(drawn, c.a == 255 && opaque_.contains(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // Textures are shared between draws, so tint and alpha are set each time; otherwise
            // the last draw's colour would stay on.
            SDL_SetTextureColorMod(drawn, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(drawn, c.a);
            SDL_RenderCopy(renderer_, drawn, &from, &pixels);
            return;
        }
        SDL_SetTextureBlendMode(texture, c.a == 255 && opaque_.contains(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(renderer_, texture, &source, &dest);
        return;
    }
    // In the same order as the texture corners below, since position and picture corner are paired
    // by index.
    const Vector2 corners[4] = {world.Apply({local.x, local.y + local.height}), world.Apply(local.Max()),
                                world.Apply({local.x + local.width, local.y}), world.Apply(local.Min())};
    // Top-left, top-right, bottom-right, bottom-left of the picture.
    const SDL_FPoint tex[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                               {uv.x, uv.y + uv.height}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {corners[i].x, screen_.y - corners[i].y};
        // The geometry call takes its tint from the vertices and ignores the texture's colour and
        // alpha modulation.
        vertices[i].color = c;
        vertices[i].tex_coord = tex[i];
    }
    if (texture != nullptr) {
        // An earlier unrotated draw may have left this texture without blending, and then the
        // vertex alpha would have no effect.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // Two triangles that share the diagonal from top left to bottom right.
    static const int INDICES[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, INDICES, 6);
}

// Returns a texture that the cache owns, or null. Use it for the draw at hand only: a later call
// may destroy it when the cache is full.
SDL_Texture* SdlRenderTarget::Scaled(SDL_Texture* texture, const SDL_Rect& source, int width, int height)
{
    const auto key = std::make_tuple(texture, source.x, source.y, source.w, source.h, width, height);
    if (const auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.second = ++scaledUse_;
        return it->second.first;
    }
    // Makes room before the new copy is made, so that copy can't be among those dropped.
    if (scaled_.size() >= SCALED_CACHE_LIMIT) {
        DropLeastRecentHalf(scaled_, [](SDL_Texture* copy) { SDL_DestroyTexture(copy); });
    }
    // The copy takes the source's pixel format, so it keeps its alpha channel; ARGB is there in
    // case the query fails.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy != nullptr) {
        // Scaled as the renderer scales a copy that lies wholly inside the screen, modulation and blending left
        // for the one-to-one copy.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &blend);
        SDL_SetRenderTarget(renderer_, copy);
        // Without blending, colour and alpha are carried over as they are instead of being mixed
        // with the new texture's undefined content. Tint and alpha are neutral for the same
        // reason: Quad applies them to the copy, and they would count twice.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        const SDL_Rect whole{0, 0, width, height};
        SDL_RenderCopy(renderer_, texture, &source, &whole);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetRenderTarget(renderer_, previous);
        SDL_SetTextureBlendMode(copy, blend);
        // SDL switches the clip off when a texture becomes the target, so the clip in force is set
        // again before Quad goes on.
        ApplyClip();
    }
    // A failure is stored as null too, so it isn't tried again on every draw.
    scaled_[key] = {copy, ++scaledUse_};
    return copy;
}

// Null means every copy. Call it before a source is destroyed: a new texture could get the same
// address and would then be drawn with the old one's copies.
void SdlRenderTarget::DropScaled(SDL_Texture* source)
{
    for (auto i = scaled_.begin(); i != scaled_.end();) {
        if (source == nullptr || std::get<0>(i->first) == source) {
            SDL_DestroyTexture(i->second.first);
            i = scaled_.erase(i);
        } else {
            ++i;
        }
    }
}

void SdlRenderTarget::FillRect(const Matrix2D& world, Rect local, Color color)
{
    // No texture, so the uv has no effect.
    Quad(nullptr, world, local, {0, 0, 1, 1}, color);
}

// Returns a texture owned by the cache, or null if the picture can't be made. Null is cached as
// well, so a missing file isn't opened again each frame.
SDL_Texture* SdlRenderTarget::SpriteTexture(const Sprite& sprite, int width, int height)
{
    const bool svg = !sprite.IsFromPixels() && EndsWith(sprite.Path(), ".svg");
    if (svg) {
        // Rounded before the key is built, so nearby sizes find the same entry: 290 and 300 both
        // become 320.
        width = QuantisedSize(width);
        height = QuantisedSize(height);
    }
    // Pixel pictures and PNGs exist at one size; only SVGs are rendered per size. A file's picture is kept by
    // file, not by sprite, so sprites of one file (the loader's and the table's background) share one rendering.
    const std::uint64_t picture = sprite.IsFromPixels() ? sprite.Id() : FileKey(sprite.Path());
    const auto key = svg ? std::make_tuple(picture, width, height) : std::make_tuple(picture, 0, 0);
    if (const auto it = sprites_.find(key); it != sprites_.end()) {
        return it->second;
    }
    if (sprites_.size() >= SPRITE_CACHE_LIMIT) {
        // The scaled copies go first, as their keys point at the textures destroyed next.
        DropScaled(nullptr);
        for (auto& [k, t] : sprites_) {
            SDL_DestroyTexture(t);
        }
        sprites_.clear();
        // Must be emptied along with the textures: a new one at an old address would count as
        // opaque and lose its transparency.
        opaque_.clear();
    }
    SDL_Surface* surface = nullptr;
    if (sprite.IsFromPixels()) {
        const auto w = static_cast<int>(sprite.NativeSize().x);
        const auto h = static_cast<int>(sprite.NativeSize().y);
        // Wraps the sprite's own pixels without copying them, four bytes each, so they must
        // outlive the surface. Freeing it below leaves them alone. The cast is there because SDL
        // takes a non-const pointer, though the pixels are only read.
        surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(sprite.Pixels().data()), w, h, 32, w * 4,
                                                     SDL_PIXELFORMAT_RGBA32);
    } else {
        const std::string path = AssetLocator::Resolve(sprite.Path());
        surface = svg && pictureCache_ ? pictureCache_->Load(path, width, height) : nullptr;
        // Opened only when the picture cache gave nothing, which for files other than SVGs is
        // always the case.
        SDL_RWops* file = surface == nullptr ? SDL_RWFromFile(path.c_str(), "rb") : nullptr;
        if (file != nullptr) {
            const auto begun = std::chrono::steady_clock::now();
            surface = svg ? IMG_LoadSizedSVG_RW(file, width, height) : IMG_Load_RW(file, 0);
            SDL_RWclose(file);
            // Counts files that were decoded or rasterised here, failed tries included; pictures
            // from the cache don't count.
            ++picturesMade_;
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
            // The time covers reading and rasterising: an SVG that took 12 ms is stored, one that
            // took 2 ms is quicker made again.
            if (surface != nullptr && svg && pictureCache_ && took.count() >= SLOW_PICTURE_SECONDS) {
                pictureCache_->Store(path, width, height, *surface);
            }
        }
        if (surface == nullptr) {
            // An SVG fails anew at each size it is asked for; the path is remembered so the log
            // gets one line at most.
            if (!reported_[path] && Engine::HasCurrent()) {
                Engine::Current().Log("Sprite can't be loaded: " + path);
            }
            reported_[path] = true;
        }
    }
    SDL_Texture* texture = nullptr;
    if (surface != nullptr) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            // Tested while the surface is still here, since a texture's pixels can't simply be
            // read back.
            if (Opaque(surface)) {
                opaque_.insert(texture);
            }
        }
        SDL_FreeSurface(surface);
    }
    sprites_[key] = texture;
    return texture;
}

std::uint64_t SdlRenderTarget::FileKey(const std::string& path)
{
    // Above every sprite id, which counts up from 1.
    constexpr std::uint64_t FILE_KEYS = std::uint64_t{1} << 62;
    // The number is worked out before the insertion, so the first file gets 2^62, the second 2^62
    // + 1. A path already known keeps its number and the new one is discarded.
    return fileKeys_.try_emplace(path, FILE_KEYS + fileKeys_.size()).first->second;
}

void SdlRenderTarget::DrawSprite(const Sprite& sprite, const Matrix2D& world, Rect local, Rect uv, Color color)
{
    // Rendered at the full size the sprite is drawn at, so a fill cut does not change its resolution.
    const int width = std::max(1, static_cast<int>(std::lround(local.width / std::max(uv.width, 1e-3f) * Scale(world, true))));
    // A sprite cut to half its height, 50 units at scale 2, is rendered 200 pixels high, of which
    // 100 are drawn. The floor of 0.001 avoids dividing by zero for an empty cut.
    const int height = std::max(1, static_cast<int>(std::lround(local.height / std::max(uv.height, 1e-3f) * Scale(world, false))));
    SDL_Texture* texture = SpriteTexture(sprite, width, height);
    if (texture == nullptr) {
        return;
    }
    Quad(texture, world, local, uv, color);
}

// The text is rendered in white and tinted by Quad, so its colour isn't part of the key and a
// colour fade reuses one texture.
SDL_Texture* SdlRenderTarget::TextTexture(const Text& text, const Matrix2D& world, Rect local)
{
    const float scale = Scale(world, false);
    // Rendered at the size it has on screen, not stretched: font size 20 at scale 1.5 uses a
    // 30-pixel font.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.FontSize()) * scale));
    TTF_Font* font = FontCache::Instance().Get(text.GetFont(), pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    // With a width of 0 SDL_ttf breaks lines only at newline characters.
    const int wrapWidth = text.Wrap() ? std::max(1, static_cast<int>(local.width * Scale(world, true))) : 0;
    // Fractions of 0, 0.5 and 1 become 0, 1 and 2, for left, centre and right.
    const int align = static_cast<int>(AnchorFractionX(text.Alignment()) * 2);
    const auto key = std::make_tuple(text.GetText(), text.GetFont().file, pixelSize, wrapWidth, align);
    if (const auto it = texts_.find(key); it != texts_.end()) {
        it->second.second = ++textUse_;
        return it->second.first;
    }
    if (texts_.size() >= TEXT_CACHE_LIMIT) {
        DropLeastRecentHalf(texts_, [this](SDL_Texture* texture) {
            // Any scaled copies of this text go with it, since they are keyed by its address.
            DropScaled(texture);
            SDL_DestroyTexture(texture);
        });
    }
    // The alignment is a setting of the font, which other texts share, so it is set before each
    // rendering.
    TTF_SetFontWrappedAlign(font, align == 0 ? TTF_WRAPPED_ALIGN_LEFT : align == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.GetText().c_str(), {255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth));
    SDL_Texture* texture = nullptr;
    if (surface != nullptr) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Null is kept when the rendering failed, so the same text isn't rendered again on every draw.
    texts_[key] = {texture, ++textUse_};
    return texture;
}

Rect SdlRenderTarget::TextPlace(SDL_Texture* texture, const Text& text, const Matrix2D& world, Rect local)
{
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // The texture is in screen pixels, while Quad wants local units and applies the scale itself.
    const float tw = static_cast<float>(w) / Scale(world, true);
    const float th = static_cast<float>(h) / Scale(world, false);
    const float x = local.x + (local.width - tw) * AnchorFractionX(text.Alignment());
    // The fraction runs from the top down: a text 20 high in a box of 40 with fraction 0.5 has its
    // top 10 below the box's top. If the text is larger than the box, the difference is negative
    // and it sticks out according to its alignment.
    const float top = local.y + local.height - (local.height - th) * AnchorFractionY(text.Alignment());
    return {x, top - th, tw, th};
}

// Finds the rectangle that DrawText would fill, by the same two steps, so the two agree. It may
// render the text to learn its size; on false, quad is left as it was.
bool SdlRenderTarget::TextQuad(const Text& text, const Matrix2D& world, Rect local, Rect& quad)
{
    SDL_Texture* texture = TextTexture(text, world, local);
    if (texture == nullptr) {
        return false;
    }
    quad = TextPlace(texture, text, world, local);
    return true;
}

void SdlRenderTarget::DrawText(const Text& text, const Matrix2D& world, Rect local, Color color)
{
    // One cache look-up per drawn text: the key holds the whole string.
    if (SDL_Texture* texture = TextTexture(text, world, local); texture != nullptr) {
        Quad(texture, world, TextPlace(texture, text, world, local), {0, 0, 1, 1}, color);
    }
}

void SdlRenderTarget::ApplyClip()
{
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Only the top counts, because PushClip has already cut it with those below.
    const Rect r = clips_.back();
    // SDL wants the top edge: y = 100 with a height of 50 on a 720-pixel screen gives 570.
    const SDL_Rect clip{static_cast<int>(r.x), static_cast<int>(screen_.y - r.y - r.height), static_cast<int>(r.width),
                        static_cast<int>(r.height)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderTarget::PushClip(Rect screen)
{
    const Rect pixels = ClipPixels(screen, screen_.y);
    // An inner clip can only narrow the outer one, never reach beyond it.
    clips_.push_back(clips_.empty() ? pixels : clips_.back().Meet(pixels));
    ApplyClip();
}

void SdlRenderTarget::PopClip()
{
    // A pop without a push does nothing to the stack, and ApplyClip then leaves the screen
    // unclipped.
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    ApplyClip();
}

// The function keeps no reference to a render target, so it stays usable after one is destroyed.
void SdlRenderTarget::InstallTextMeasurer()
{
    Text::SetMeasurer([](const Text& text) -> Vector2 {
        // Measured at the plain font size, without any world scale or wrap width, so the result is
        // the text's size on a single line. A missing font or an empty text measures zero.
        TTF_Font* font = FontCache::Instance().Get(text.GetFont(), text.FontSize());
        if (font == nullptr || text.GetText().empty()) {
            return {};
        }
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(font, text.GetText().c_str(), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    });
}

} // namespace rt
