#pragma once

#include "runtime/Component.h"

namespace rt {

// Fades a subtree (alpha multiplies down the groups), and can make it ignore touches or refuse interaction.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Off: the graphics below are not hit by touches, so touches reach whatever lies under them.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // False when a group on the object or above it (up to one that ignores its parents) is not interactable.
    static bool AllowsInteraction(const GameObject* object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace rt
