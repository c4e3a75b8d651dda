/*
 * Turns the engine's draw calls into a list of commands, each with the pixels it may touch and a
 * hash of its look. A frame starts with Begin; each call then goes through Add, which stores the
 * common fields and the current clip, and Finish, which derives bounds and hash. Clips form a
 * stack whose top is already cut to the ones below. Replay leaves the list unchanged, so one
 * record can be drawn into several regions.
 */
#include "runtime/DrawList.h"

#include "runtime/Sprite.h"
#include "runtime/Text.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace rt {

namespace {
// Linear filtering and the renderers' rounding of edges reach at most this far past a quad's exact corners.
constexpr float EDGE_PIXELS = 1.0f;

Rect Intersect(Rect a, Rect b)
{
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only share an edge have no pixel in common and give an empty result.
    if (x1 <= x0 || y1 <= y0) {
        return {};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The whole pixels a quad may touch.
Rect PixelBounds(const Matrix2D& world, Rect local)
{
    // All four corners are needed, since under a rotation any of them may be the outermost.
    const Vector2 corners[4] = {world.Apply(local.Min()), world.Apply(local.Max()),
                                world.Apply({local.x, local.y + local.height}), world.Apply({local.x + local.width, local.y})};
    float x0 = corners[0].x;
    float x1 = corners[0].x;
    float y0 = corners[0].y;
    float y1 = corners[0].y;
    for (const Vector2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Edges at 10.4 and 20.2 become 9 and 22, a width of 13.
    x0 = std::floor(x0 - EDGE_PIXELS);
    y0 = std::floor(y0 - EDGE_PIXELS);
    x1 = std::ceil(x1 + EDGE_PIXELS);
    y1 = std::ceil(y1 + EDGE_PIXELS);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Mix(std::size_t& seed, std::size_t value)
{
    // The shifted seed makes order count, so the same values in another order generally give
    // another hash.
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

void Mix(std::size_t& seed, float value)
{
    // +0.0f folds -0 into 0, so equal values mix equally.
    Mix(seed, static_cast<std::size_t>(std::bit_cast<std::uint32_t>(value + 0.0f)));
}

void Mix(std::size_t& seed, Rect r)
{
    Mix(seed, r.x);
    Mix(seed, r.y);
    Mix(seed, r.width);
    Mix(seed, r.height);
}

std::size_t HashOf(const DrawCommand& c)
{
    std::size_t h = static_cast<std::size_t>(c.kind);
    for (float v : {c.world.a, c.world.b, c.world.c, c.world.d, c.world.tx, c.world.ty, c.color.r, c.color.g, c.color.b,
                    c.color.a}) {
        Mix(h, v);
    }
    Mix(h, c.local);
    Mix(h, c.uv);
    // Left out when unclipped, because LooksLike ignores the clip then, and commands that look
    // alike must hash alike.
    if (c.clipped) {
        Mix(h, c.clip);
    }
    Mix(h, static_cast<std::size_t>(c.spriteId));
    // The other kinds leave these fields at their defaults, so they have nothing to add.
    if (c.kind == DrawCommand::Kind::Text) {
        Mix(h, std::hash<std::string>{}(c.string));
        Mix(h, std::hash<std::string>{}(c.font.file));
        Mix(h, static_cast<std::size_t>(c.fontSize) * 16 + static_cast<std::size_t>(c.alignment) * 2 + (c.wrap ? 1 : 0));
    }
    return h;
}
} // namespace

void DrawList::Begin(Vector2 size)
{
    screen_ = size;
    background_ = Color::Black();
    commands_.clear();
    // A clip left over from the last frame must not cut this one.
    clips_.clear();
}

DrawCommand& DrawList::Add(DrawCommand::Kind kind, const Matrix2D& world, Rect local, Color color)
{
    // The reference holds only until the next Add, which may move the vector's storage.
    DrawCommand& c = commands_.emplace_back();
    c.kind = kind;
    c.world = world;
    c.local = local;
    c.uv = {0, 0, 1, 1};
    c.color = color;
    if (!clips_.empty()) {
        c.clipped = true;
        c.clip = clips_.back();
    }
    return c;
}

// Must come last, once the fields of the command's kind are set: one filled in later would be
// missing from the hash.
void DrawList::Finish(DrawCommand& c, Rect drawnLocal)
{
    Rect bounds = Intersect(PixelBounds(c.world, drawnLocal), {0, 0, screen_.x, screen_.y});
    if (c.clipped) {
        bounds = Intersect(bounds, c.clip);
    }
    c.bounds = bounds;
    c.hash = HashOf(c);
}

void DrawList::FillRect(const Matrix2D& world, Rect local, Color color)
{
    DrawCommand& c = Add(DrawCommand::Kind::Fill, world, local, color);
    Finish(c, local);
}

void DrawList::DrawSprite(const Sprite& sprite, const Matrix2D& world, Rect local, Rect uv, Color color)
{
    DrawCommand& c = Add(DrawCommand::Kind::Sprite, world, local, color);
    c.uv = uv;
    c.sprite = &sprite;
    c.spriteId = sprite.Id();
    Finish(c, local);
}

void DrawList::DrawText(const Text& text, const Matrix2D& world, Rect local, Color color)
{
    DrawCommand& c = Add(DrawCommand::Kind::Text, world, local, color);
    c.text = &text;
    c.string = text.GetText();
    c.font = text.GetFont();
    c.fontSize = text.FontSize();
    c.wrap = text.Wrap();
    c.alignment = text.Alignment();
    Rect quad = local;
    // The picture's own quad gives bounds that follow what is drawn; without a callback the text's
    // whole rectangle stands in.
    if (textQuad_ && !textQuad_(text, world, local, quad)) {
        quad = {};
    }
    Finish(c, quad);
}

// Kept in whole pixels as the renderers keep them, so a replay inside a redrawn rectangle cuts the same pixels.
void DrawList::PushClip(Rect screen)
{
    const Rect pixels = ClipPixels(screen, screen_.y);
    // Meeting the clip below means a nested clip can only shrink the area, and Add needs to copy
    // just the top.
    clips_.push_back(clips_.empty() ? pixels : clips_.back().Meet(pixels));
}

void DrawList::PopClip()
{
    if (!clips_.empty()) {
        clips_.pop_back();
    }
}

int DrawList::Replay(RenderTarget& target, Rect region) const
{
    int drawn = 0;
    // Lies under each command's own clip, so a call that reaches beyond the region leaves the
    // pixels outside it alone.
    target.PushClip(region);
    target.FillRect(Matrix2D::Identity(), region, background_);
    for (const DrawCommand& c : commands_) {
        if (!c.bounds.Overlaps(region)) {
            continue;
        }
        if (c.clipped) {
            target.PushClip(c.clip);
        }
        switch (c.kind) {
        case DrawCommand::Kind::Fill:
            target.FillRect(c.world, c.local, c.color);
            break;
        case DrawCommand::Kind::Sprite:
            target.DrawSprite(*c.sprite, c.world, c.local, c.uv, c.color);
            break;
        case DrawCommand::Kind::Text:
            target.DrawText(*c.text, c.world, c.local, c.color);
            break;
        }
        if (c.clipped) {
            target.PopClip();
        }
        ++drawn;
    }
    target.PopClip();
    return drawn;
}

} // namespace rt
