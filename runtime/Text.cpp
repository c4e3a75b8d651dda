/*
 * Holds a label's text and style, requests a redraw when a setter changes them, and passes drawing
 * on to the render target with the object's rectangle and colour.
 */
#include "runtime/Text.h"

#include "runtime/GameObject.h"
#include "runtime/Redraw.h"
#include "runtime/RenderTarget.h"

namespace rt {

void Text::SetText(std::string text)
{
    // Equal text is skipped, so setting the same label every frame does not keep requesting
    // redraws.
    if (text != text_) {
        text_ = std::move(text);
        Redraw::Request();
    }
}

void Text::SetFontSize(int size)
{
    if (size != fontSize_) {
        fontSize_ = size;
        Redraw::Request();
    }
}

void Text::SetFont(Font font)
{
    if (!(font == font_)) {
        font_ = std::move(font);
        Redraw::Request();
    }
}

void Text::SetAlignment(TextAnchor alignment)
{
    alignment_ = alignment;
    Redraw::Request();
}

void Text::SetWrap(bool wrap)
{
    wrap_ = wrap;
    Redraw::Request();
}

Vector2 Text::PreferredSize() const
{
    return measurer_ ? measurer_(*this) : Vector2{};
}

void Text::Draw(RenderTarget& target, const DrawContext& context)
{
    const Color color = DrawColor(context);
    // Empty or fully transparent text never reaches the target.
    if (text_.empty() || color.a <= 0) {
        return;
    }
    target.DrawText(*this, context.world, transform->GetRect(), color);
}

} // namespace rt
