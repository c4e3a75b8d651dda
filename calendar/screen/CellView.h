#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <memory>

namespace rt {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace rt

// One day of the calendar grid: its date, its background (the day board, or the gold board of a won day), the
// selection halo and today's marker. Its background is the child named "bkg".
class CellView : public rt::Component {
public:
    static constexpr const char* BACKGROUND_NAME = "bkg";
    static constexpr int NO_DATE = -1;
    static constexpr rt::Color RESET_DATE_COLOR{0.5f, 0.5f, 0.5f, 1.0f};
    // The gold board grows into place over this time when it is first earned.
    static constexpr float GOLD_POP_SECONDS = 0.45f;
    static constexpr float GOLD_POP_FROM = 0.4f;

    rt::Ref<rt::Text> dateText;
    rt::Ref<rt::GameObject> haloObj;
    rt::Color colorDayShow = rt::Color::White();
    rt::Color colorDayHide{0, 0, 0, 1};
    std::shared_ptr<rt::Sprite> boardComplete;
    std::shared_ptr<rt::Sprite> boardCurrent;
    rt::Ref<rt::Image> haloImage;
    rt::Ref<rt::GameObject> todayObj;
    int dateNumb = NO_DATE;

    bool IsActiveCell() const { return isActiveCell; }

    void Awake() override;
    void Update() override;

    // Shown (opaque, touchable) or hidden (transparent, letting touches through).
    void SetVisible(bool visible);
    void HideComponents();
    void SetDate(int day);
    void SetActiveCell(bool isActive);
    void ShowGoldMedal();
    void AnimateGoldMedal();
    void ShowHalo(bool visible);
    void ShowToday(bool visible);

private:
    rt::Image* Background();

    bool isActiveCell = false;
    float popTime = -1.0f;
};
