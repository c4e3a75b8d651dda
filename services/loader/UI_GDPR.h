#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"

namespace rt {
class GameObject;
}

// The privacy entry of the settings screen: a fold-out arrow (child 0) and the button that reopens the consent
// layer (child 1), each found on first use and kept.
class UI_GDPR : public rt::Component {
public:
    void OnClickSettings();
    void OnClickGDPR();

    rt::GameObject* Arrow();
    rt::GameObject* ConsentButton();

private:
    rt::GameObject* ChildAt(rt::Ref<rt::GameObject>& cache, int index);

    rt::Ref<rt::GameObject> arrow;
    rt::Ref<rt::GameObject> consentButton;
};
