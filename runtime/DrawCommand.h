#pragma once

#include "runtime/Color.h"
#include "runtime/Font.h"
#include "runtime/Matrix2D.h"
#include "runtime/Rect.h"
#include "runtime/TextAnchor.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {

class Sprite;
class Text;

// One recorded draw call of a frame: what it draws (compared between frames) and the screen pixels it may touch.
// `sprite` and `text` point at the frame's own objects and are only followed while that frame is drawn.
struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, Sprite, Text };

    Kind kind = Kind::Fill;
    Matrix2D world;
    Rect local;
    Rect uv;
    Color color;
    bool clipped = false;
    Rect clip;
    // Sprites: the picture's id. Texts: what selects their rendered picture.
    std::uint64_t spriteId = 0;
    std::string string;
    Font font;
    int fontSize = 0;
    bool wrap = false;
    TextAnchor alignment = TextAnchor::UpperLeft;

    // Whole screen pixels, origin lower-left; empty when the call draws nothing on the screen.
    Rect bounds;
    std::size_t hash = 0;
    const Sprite* sprite = nullptr;
    const Text* text = nullptr;

    // Two commands that look the same draw the same pixels.
    bool LooksLike(const DrawCommand& o) const
    {
        return kind == o.kind && world.a == o.world.a && world.b == o.world.b && world.c == o.world.c &&
               world.d == o.world.d && world.tx == o.world.tx && world.ty == o.world.ty && local == o.local &&
               uv == o.uv && color == o.color && clipped == o.clipped && (!clipped || clip == o.clip) &&
               spriteId == o.spriteId && fontSize == o.fontSize && wrap == o.wrap && alignment == o.alignment &&
               string == o.string && font == o.font;
    }
};

} // namespace rt
