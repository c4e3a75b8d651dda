/*
 * Asks for a redraw when a group's opacity really changes, and decides whether an object may be
 * interacted with by walking from it up to its root.
 */
#include "runtime/CanvasGroup.h"

#include "runtime/GameObject.h"
#include "runtime/Redraw.h"

namespace rt {

void CanvasGroup::SetAlpha(float alpha)
{
    if (alpha != alpha_) {
        alpha_ = alpha;
        Redraw::Request();
    }
}

bool CanvasGroup::AllowsInteraction(const GameObject* object)
{
    for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            // A disabled group neither refuses interaction nor stops the walk.
            if (!group->Enabled()) {
                continue;
            }
            if (!group->Interactable()) {
                return false;
            }
            if (group->IgnoreParentGroups()) {
                return true;
            }
        }
    }
    return true;
}

} // namespace rt
