#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/IPointerClickHandler.h"
#include "runtime/IPointerDownHandler.h"
#include "runtime/IPointerUpHandler.h"
#include "runtime/Sprite.h"
#include "ui/ResultButtonData.h"

#include <memory>
#include <optional>
#include <vector>

namespace rt {
class Image;
class Text;
} // namespace rt

// A button of a dialog or result window, made from the button template and filled from a ResultButtonData.
class ResultButtonIniter : public rt::Component,
                           public rt::IPointerDownHandler,
                           public rt::IPointerUpHandler,
                           public rt::IPointerClickHandler {
public:
    static constexpr rt::Color PRESSED_TINT{0.75f, 0.75f, 0.75f, 1.0f};

    rt::Text* text = nullptr;
    rt::Image* image = nullptr;
    // One sprite per colour number.
    std::vector<std::shared_ptr<rt::Sprite>> skin;
    std::optional<ResultButtonData> data;

    void Show();
    // Runs the button's action; showAds is not used.
    void OnClick(bool showAds);

    void OnPointerDown(rt::PointerEventData& eventData) override;
    void OnPointerUp(rt::PointerEventData& eventData) override;
    void OnPointerClick(rt::PointerEventData& eventData) override;
};
