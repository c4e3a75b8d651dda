/*
 * Sets the picture, click action and check mark of one theme choice, skipping any part that is not
 * linked.
 */
#include "ui/PanelControl.h"

#include "runtime/Button.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"

void PanelControl::SetPicture(std::shared_ptr<rt::Sprite> sprite) {
    if (rt::Image* image = buttonImage.Get()) {
        image->SetSprite(std::move(sprite));
    }
}

void PanelControl::SetUpButton(std::function<void()> action) {
    if (rt::Button* b = button.Get()) {
        b->onClick.AddListener(std::move(action));
    }
}

void PanelControl::CheckMarkState(bool state) {
    if (rt::GameObject* mark = checkMarkObj.Get()) {
        mark->SetActive(state);
    }
    if (rt::GameObject* frame = checkMarkPanelObj.Get()) {
        frame->SetActive(state);
    }
}

// Read back from the mark object, as no state is stored here; without a mark the answer is false,
// even after CheckMarkState(true).
bool PanelControl::IsChecked() const {
    const rt::GameObject* mark = checkMarkObj.Get();
    return mark != nullptr && mark->ActiveSelf();
}
