/*
 * Adds up frame time even while no match-resume object exists, so the guard may already be due
 * when one appears.
 */
#include "services/LoadingScene.h"

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "services/IMatchResume.h"

void LoadingScene::Update() {
    eplapsedTime += rt::Time::DeltaTime();
    IMatchResume* resume = IMatchResume::Current();
    if (resume == nullptr)
        return;
    // Must come before the check below, which then sees the forced report in the same frame.
    if (eplapsedTime >= GUARD_SECONDS)
        resume->SetLoadSuccess(true);
    if (resume->LoadSuccess() || (tableShown && tableShown())) {
        // Out of this very frame's picture, gone at its end.
        gameObject->SetActive(false);
        rt::GameObject::Destroy(gameObject);
    }
}
