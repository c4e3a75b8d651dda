#pragma once

#include "runtime/Graphic.h"
#include "runtime/Rect.h"
#include "runtime/Sprite.h"

#include <memory>

namespace rt {

// A sprite (or a plain colour when it has none) stretched over the object's rectangle. Filled images show only
// part of it: horizontally from the left or right edge, `fillAmount` of the width (a progress bar).
class Image : public Graphic {
public:
    enum class ImageType { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    enum class FillOrigin { LeftOrBottom = 0, RightOrTop = 1 };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    ImageType Type() const { return type_; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin);
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0 ... 1.
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    // Sizes the rectangle to the sprite's native size, when known.
    void SetNativeSize();

    // The part of the rectangle that is drawn and the matching part of the picture.
    void DrawnArea(Rect& local, Rect& uv) const;
    void Draw(RenderTarget& target, const DrawContext& context) override;

private:
    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::LeftOrBottom;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

} // namespace rt
