#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Sprite.h"

#include <functional>
#include <memory>

namespace rt {
class Button;
class GameObject;
class Image;
} // namespace rt

// One choice of a theme screen: its picture on a button, and the check mark shown on the chosen one.
class PanelControl : public rt::Component {
public:
    rt::Ref<rt::GameObject> checkMarkPanelObj;
    rt::Ref<rt::GameObject> checkMarkObj;
    rt::Ref<rt::Image> buttonImage;
    // Width over height of the picture as it is shown.
    float buttonAspectRatio = 1.0f;
    rt::Ref<rt::Button> button;

    void SetPicture(std::shared_ptr<rt::Sprite> sprite);
    void SetUpButton(std::function<void()> action);
    void CheckMarkState(bool state);
    bool IsChecked() const;
};
