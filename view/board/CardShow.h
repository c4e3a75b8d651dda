#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "view/board/ImageSettings.h"

#include <array>
#include <functional>

namespace rt {
class Button;
class Image;
class Text;
} // namespace rt

// One preview panel of the face style choice: a ten, a queen and a king drawn in a style.
class CardShow : public rt::Component {
public:
    std::array<rt::Ref<rt::Image>, 3> cardBacks;
    std::array<rt::Ref<rt::Text>, 3> cardNumbersTMP;
    std::array<rt::Ref<rt::Image>, 3> cardTopIcons;
    std::array<rt::Ref<rt::Image>, 3> cardLargeIcons;
    rt::Ref<rt::Image> checkMark;
    rt::Ref<rt::Button> clicButton;

    void SetUpButton(std::function<void()> action);
    void CheckMarkState(bool state);
    void ModifiyCardShow(const ImageSettings::CardFaceGroup& selectedCardGroup);
};
