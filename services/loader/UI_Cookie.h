#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Routine.h"

namespace rt {
class GameObject;
}

// The cookie notice: "Accept" reveals "Continue", which stores the answer ("cookie") and closes the notice. Where
// the device's region is "US" and nothing is stored yet, the notice closes by itself.
class UI_Cookie : public rt::Component {
public:
    static constexpr const char* AUTO_CLOSE_REGION = "US";

    rt::Ref<rt::GameObject> buttonContinue;

    void Init();
    void OnClickAccept();
    void OnClickContinue();
    void OnClickPP();

private:
    rt::Routine Continue();
};
