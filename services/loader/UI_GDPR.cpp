/*
 * Folds the settings entry's two children in and out and passes the consent click on to the
 * loader.
 */
#include "services/loader/UI_GDPR.h"

#include "runtime/GameObject.h"
#include "services/loader/Loader.h"

rt::GameObject* UI_GDPR::ChildAt(rt::Ref<rt::GameObject>& cache, int index) {
    // Index 1 needs at least two children; with fewer the cache stays empty and the caller gets
    // null.
    if (!cache && gameObject->ChildCount() > index)
        cache = gameObject->Child(index);
    return cache.Get();
}

rt::GameObject* UI_GDPR::Arrow() {
    return ChildAt(arrow, 0);
}

rt::GameObject* UI_GDPR::ConsentButton() {
    return ChildAt(consentButton, 1);
}

void UI_GDPR::OnClickSettings() {
    for (rt::GameObject* part : {Arrow(), ConsentButton()}) {
        if (part != nullptr)
            part->SetActive(!part->ActiveSelf());
    }
}

void UI_GDPR::OnClickGDPR() {
    Loader::ShowConsentLayer();
}
