/*
 * Turns an image's settings into a single draw call. Setters store a value and request a redraw;
 * Draw asks DrawnArea for the rectangle and the matching part of the picture, and stops early when
 * nothing would show. DrawnArea first fits the sprite's aspect ratio and then cuts the fitted area
 * down to the fill, so both settings work together.
 */
#include "runtime/Image.h"

#include "runtime/GameObject.h"
#include "runtime/Redraw.h"
#include "runtime/RenderTarget.h"

#include <algorithm>

namespace rt {

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    if (sprite != sprite_) {
        sprite_ = std::move(sprite);
        Redraw::Request();
    }
}

void Image::SetType(ImageType type)
{
    type_ = type;
    Redraw::Request();
}

void Image::SetFillMethod(FillMethod method)
{
    fillMethod_ = method;
    Redraw::Request();
}

void Image::SetFillOrigin(FillOrigin origin)
{
    fillOrigin_ = origin;
    Redraw::Request();
}

void Image::SetFillAmount(float amount)
{
    // Clamped before the comparison, so setting 1.2 on an already full bar requests no redraw.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != fillAmount_) {
        fillAmount_ = amount;
        Redraw::Request();
    }
}

void Image::SetPreserveAspect(bool value)
{
    preserveAspect_ = value;
    Redraw::Request();
}

void Image::SetNativeSize()
{
    if (sprite_ && sprite_->NativeSize().x > 0) {
        transform->SetSize(sprite_->NativeSize());
    }
}

void Image::DrawnArea(Rect& local, Rect& uv) const
{
    local = transform->GetRect();
    uv = {0, 0, 1, 1};
    if (preserveAspect_ && sprite_ && sprite_->NativeSize().x > 0 && sprite_->NativeSize().y > 0 && local.height > 0) {
        const float spriteAspect = sprite_->NativeSize().x / sprite_->NativeSize().y;
        const float rectAspect = local.width / local.height;
        // A 200x100 sprite in a 100x100 rectangle has aspect 2 against 1, so it keeps the width,
        // gets height 50 and moves up 25 to stay centred.
        if (spriteAspect > rectAspect) {
            const float h = local.width / spriteAspect;
            local = {local.x, local.y + (local.height - h) / 2, local.width, h};
        } else {
            const float w = local.height * spriteAspect;
            local = {local.x + (local.width - w) / 2, local.y, w, local.height};
        }
    }
    if (type_ != ImageType::Filled) {
        return;
    }
    const bool fromStart = fillOrigin_ == FillOrigin::LeftOrBottom;
    if (fillMethod_ == FillMethod::Horizontal) {
        // Rectangle and uv are cut by the same fraction, so the picture is cropped, not squeezed.
        // At width 200 and amount 0.25 from the right, 50 units are drawn starting at x + 150,
        // with u from 0.75 to 1.
        const float w = local.width * fillAmount_;
        local = {fromStart ? local.x : local.x + local.width - w, local.y, w, local.height};
        uv = {fromStart ? 0 : 1 - fillAmount_, 0, fillAmount_, 1};
    } else {
        const float h = local.height * fillAmount_;
        local = {local.x, fromStart ? local.y : local.y + local.height - h, local.width, h};
        // v runs top to bottom in the picture.
        uv = {0, fromStart ? 1 - fillAmount_ : 0, 1, fillAmount_};
    }
}

void Image::Draw(RenderTarget& target, const DrawContext& context)
{
    Rect local;
    Rect uv;
    DrawnArea(local, uv);
    // A fill amount of 0 ends here, as its area has no width or height.
    if (local.width <= 0 || local.height <= 0) {
        return;
    }
    const Color color = DrawColor(context);
    if (color.a <= 0) {
        return;
    }
    if (sprite_) {
        target.DrawSprite(*sprite_, context.world, local, uv, color);
    } else {
        target.FillRect(context.world, local, color);
    }
}

} // namespace rt
