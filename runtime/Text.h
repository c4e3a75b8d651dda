#pragma once

#include "runtime/Font.h"
#include "runtime/Graphic.h"
#include "runtime/TextAnchor.h"

#include <functional>
#include <string>

namespace rt {

// A UTF-8 label drawn inside the object's rectangle, with a font, a size in canvas units, an alignment and
// wrapping at the rectangle's width.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    const Font& GetFont() const { return font_; }
    void SetFont(Font font);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);

    // The size the text takes at its font size (unwrapped), in canvas units; zero until a measurer is set.
    Vector2 PreferredSize() const;
    // Set by the renderer that knows the fonts (SDL_ttf).
    using Measurer = std::function<Vector2(const Text&)>;
    static void SetMeasurer(Measurer measurer) { measurer_ = std::move(measurer); }

    void Draw(RenderTarget& target, const DrawContext& context) override;

private:
    std::string text_;
    int fontSize_ = 32;
    Font font_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    static inline Measurer measurer_;
};

} // namespace rt
