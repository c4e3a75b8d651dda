/*
 * Works out where a rectangle lies from its anchors, pivot, size delta and anchored position, all
 * relative to the parent's rectangle. Sizes come down the parent chain through GetRect; positions
 * start from the anchor reference point and become world coordinates by multiplying the local
 * matrices up to the root. The setters request a redraw when a value really changes, and GetRect
 * relies on that request to notice that its cached rectangle is stale. New code that writes these
 * fields must therefore request one too.
 */
#include "runtime/RectTransform.h"

#include "runtime/GameObject.h"
#include "runtime/Redraw.h"

#include <algorithm>

namespace rt {

RectTransform* RectTransform::Parent() const
{
    GameObject* parent = owner_.Parent();
    return parent != nullptr ? &parent->Transform() : nullptr;
}

Vector2 RectTransform::ParentSize() const
{
    const RectTransform* parent = Parent();
    // A root has no parent to stretch with, so zero makes its size equal its size delta.
    return parent != nullptr ? parent->GetRect().Size() : Vector2{};
}

// The point in the parent's space that the anchored position is measured from.
Vector2 RectTransform::AnchorReference() const
{
    const RectTransform* parent = Parent();
    if (parent == nullptr) {
        return {};
    }
    const Rect parentRect = parent->GetRect();
    // For a parent 200 wide with pivot 0.5, x runs from -100 to 100; anchors 0.25 and 0.75 give
    // -50 and 50, and a pivot of 0.5 puts the reference at 0.
    const Vector2 minPoint = parentRect.Min() + Vector2::Scale(parentRect.Size(), anchorMin_);
    const Vector2 maxPoint = parentRect.Min() + Vector2::Scale(parentRect.Size(), anchorMax_);
    return minPoint + Vector2::Scale(maxPoint - minPoint, pivot_);
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    if (value != anchoredPosition_) {
        anchoredPosition_ = value;
        Redraw::Request();
    }
}

// Measured from the parent's pivot, which GetRect places at the origin of the parent's space.
Vector3 RectTransform::LocalPosition() const
{
    const Vector2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 value)
{
    if (value.z != localZ_) {
        localZ_ = value.z;
        Redraw::Request();
    }
    // Only the offset from the anchor reference is stored, so resizing the parent later can move
    // the local position.
    SetAnchoredPosition(value.XY() - AnchorReference());
}

void RectTransform::SetLocalScale(Vector3 value)
{
    if (value != localScale_) {
        localScale_ = value;
        Redraw::Request();
    }
}

void RectTransform::SetLocalRotationZ(float degrees)
{
    if (degrees != localRotationZ_) {
        localRotationZ_ = degrees;
        Redraw::Request();
    }
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    if (value != sizeDelta_) {
        sizeDelta_ = value;
        Redraw::Request();
    }
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    if (value != anchorMin_) {
        anchorMin_ = value;
        Redraw::Request();
    }
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    if (value != anchorMax_) {
        anchorMax_ = value;
        Redraw::Request();
    }
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    if (min != anchorMin_ || max != anchorMax_) {
        anchorMin_ = min;
        anchorMax_ = max;
        Redraw::Request();
    }
}

void RectTransform::SetPivot(Vector2 value)
{
    if (value != pivot_) {
        pivot_ = value;
        Redraw::Request();
    }
}

// The lower-left corner measured from the lower-left anchor point; the stretched part of the size
// cancels out.
Vector2 RectTransform::OffsetMin() const
{
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const
{
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    // Moves the lower-left corner and holds the upper-right one. With pivot 0.5, size delta 100
    // and position 0, setting -30 in place of -50 gives offset 20, size delta 80 and position 10,
    // so OffsetMax stays 50.
    const Vector2 offset = value - OffsetMin();
    if (offset == Vector2{}) {
        return;
    }
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2{1, 1} - pivot_);
    Redraw::Request();
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    // The mirror case, holding the lower-left corner: from the same start, 70 in place of 50 gives
    // size delta 120 and position 10, so OffsetMin stays -50.
    const Vector2 offset = value - OffsetMax();
    if (offset == Vector2{}) {
        return;
    }
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Redraw::Request();
}

void RectTransform::SetSize(Vector2 size)
{
    // The anchors already supply this much: under a parent 400 wide with anchors 0 and 1, a size
    // of 300 needs a size delta of -100. The size holds until the parent's changes.
    const Vector2 stretch = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_);
    SetSizeDelta(size - stretch);
}

Rect RectTransform::GetRect() const
{
    // Every setter of what a rectangle depends on requests a redraw, and a new parent moves the activation on.
    if (rectRedraw_ != Redraw::Version() || rectActivation_ != GameObject::ActivationVersion()) {
        // ParentSize goes through the parent's own GetRect, so stale ancestors are refreshed on
        // the way.
        const Vector2 size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
        // Puts the pivot at the origin, so rotation and scale turn around it: width 100 with pivot
        // 0.5 starts at x = -50.
        rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        rectRedraw_ = Redraw::Version();
        rectActivation_ = GameObject::ActivationVersion();
    }
    return rect_;
}

Matrix2D RectTransform::LocalMatrix() const
{
    return Matrix2D::Trs(LocalPosition().XY(), localRotationZ_, {localScale_.x, localScale_.y});
}

Matrix2D RectTransform::WorldMatrix() const
{
    const RectTransform* parent = Parent();
    // The parent's matrix stands on the left so that the local one is applied to a point first.
    return parent != nullptr ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 RectTransform::Position() const
{
    const RectTransform* parent = Parent();
    const Vector3 local = LocalPosition();
    // The local position is already in the parent's space, so it goes through the parent's matrix,
    // not this object's own.
    return parent != nullptr ? parent->TransformPoint(local) : local;
}

void RectTransform::SetPosition(Vector3 world)
{
    const RectTransform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

float RectTransform::WorldRotationZ() const
{
    const RectTransform* parent = Parent();
    return localRotationZ_ + (parent != nullptr ? parent->WorldRotationZ() : 0.0f);
}

// Multiplies the scales axis by axis and leaves rotations out, so it is inexact where a rotated
// child sits under an unevenly scaled parent.
Vector3 RectTransform::LossyScale() const
{
    const RectTransform* parent = Parent();
    if (parent == nullptr) {
        return localScale_;
    }
    const Vector3 p = parent->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vector3 RectTransform::TransformPoint(Vector3 local) const
{
    const Vector2 p = WorldMatrix().Apply(local.XY());
    float z = local.z;
    // The 2D matrix carries no depth, so z is summed separately along the chain, unaffected by
    // scales.
    for (const RectTransform* t = this; t != nullptr; t = t->Parent()) {
        z += t->localZ_;
    }
    return {p.x, p.y, z};
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const
{
    // When this object or an ancestor has a zero x or y scale there is no inverse; Matrix2D
    // returns all zeros then, and x and y come back as 0.
    const Vector2 p = WorldMatrix().Inverse().Apply(world.XY());
    float z = world.z;
    for (const RectTransform* t = this; t != nullptr; t = t->Parent()) {
        z -= t->localZ_;
    }
    return {p.x, p.y, z};
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const
{
    const Rect r = GetRect();
    const Matrix2D m = WorldMatrix();
    // Lower-left, upper-left, upper-right, lower-right in the object's own space, whatever the
    // rotation.
    return {m.Apply(r.Min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max()), m.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::WorldRect() const
{
    // The axis-aligned bounds of the four corners, larger than the rectangle when it is turned: a
    // 100 x 100 square at 45 degrees gives about 141 x 141.
    const auto corners = GetWorldCorners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace rt
