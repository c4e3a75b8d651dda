#pragma once

#include "runtime/Matrix2D.h"
#include "runtime/Rect.h"
#include "runtime/Vector2.h"
#include "runtime/Vector3.h"

#include <array>
#include <cstdint>

namespace rt {

class GameObject;

// The rectangle transform every object carries. The object's pivot sits at its local position, which is the
// anchor reference point in the parent's rectangle plus the anchored position. On a screen-space canvas the
// world position is the screen pixel, origin at the lower-left corner.
class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner_(owner) {}

    GameObject& Owner() const { return owner_; }
    RectTransform* Parent() const;

    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value);
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 value);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 value);
    // Degrees, counter-clockwise.
    float LocalRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    // Both anchors at once: the common case of a point anchor or a stretch.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Sets the size delta so that the rectangle gets this size whatever its anchors.
    void SetSize(Vector2 size);
    // The rectangle in the object's own space (the pivot at 0, 0).
    Rect GetRect() const;

    Matrix2D LocalMatrix() const;
    Matrix2D WorldMatrix() const;
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float WorldRotationZ() const;
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The axis-aligned box around the world corners.
    Rect WorldRect() const;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;

    GameObject& owner_;
    Vector2 anchoredPosition_;
    float localZ_ = 0.0f;
    Vector3 localScale_{1, 1, 1};
    float localRotationZ_ = 0.0f;
    Vector2 sizeDelta_{100, 100};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    // GetRect's answer while nothing was changed or re-parented: a rectangle depends on every parent's, and the
    // draw and hit passes ask it of every object each frame.
    mutable Rect rect_;
    mutable std::uint64_t rectRedraw_ = 0;
    mutable std::uint64_t rectActivation_ = 0;
};

} // namespace rt
