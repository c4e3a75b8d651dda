#pragma once

#include "runtime/DrawCommand.h"
#include "runtime/RenderTarget.h"
#include "runtime/Vector2.h"

#include <functional>
#include <vector>

namespace rt {

// A render target that only records: the engine draws a frame into it, and the recorded calls can be compared
// with the last frame's (FrameDamage) and replayed, limited to a region, into a real target.
class DrawList final : public RenderTarget {
public:
    // Where a text's picture lands inside its rectangle (local units): only the renderer that makes the picture
    // knows its size. False when the text draws nothing.
    using TextQuad = std::function<bool(const Text&, const Matrix2D& world, Rect local, Rect& quad)>;

    explicit DrawList(TextQuad textQuad = {}) : textQuad_(std::move(textQuad)) {}

    // Starts a new frame on a screen of `size`.
    void Begin(Vector2 size);
    Vector2 ScreenSize() const { return screen_; }
    Color Background() const { return background_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }

    void Clear(Color color) override { background_ = color; }
    void FillRect(const Matrix2D& world, Rect local, Color color) override;
    void DrawSprite(const Sprite& sprite, const Matrix2D& world, Rect local, Rect uv, Color color) override;
    void DrawText(const Text& text, const Matrix2D& world, Rect local, Color color) override;
    void PushClip(Rect screen) override;
    void PopClip() override;

    // Fills `region` (whole screen pixels) with the background and draws again, clipped to it, every recorded
    // call that touches it. Returns the number of calls drawn.
    int Replay(RenderTarget& target, Rect region) const;

private:
    DrawCommand& Add(DrawCommand::Kind kind, const Matrix2D& world, Rect local, Color color);
    void Finish(DrawCommand& command, Rect drawnLocal);

    TextQuad textQuad_;
    Vector2 screen_;
    Color background_ = Color::Black();
    std::vector<DrawCommand> commands_;
    std::vector<Rect> clips_;
};

} // namespace rt
