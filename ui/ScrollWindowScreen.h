#pragma once

#include "runtime/Component.h"
#include "runtime/Prefab.h"
#include "ui/ResultButtonData.h"
#include "ui/ResultTextLineData.h"
#include "ui/WindowButtons.h"

#include <optional>
#include <string>
#include <vector>

namespace rt {
class Text;
} // namespace rt

// The result window of a daily challenge: the win logo, the challenge's date and the button back to the
// calendar. Its title and lines are kept but not shown, but for a third line that gives the deal's difficulty.
class ScrollWindowScreen : public rt::Component {
public:
    static constexpr const char* BUTTON_PREFIX = "Scroll ";
    static constexpr std::size_t DIFFICULTY_LINE = 2;

    rt::GameObject* mainWindowRT = nullptr;
    rt::GameObject* winLogoObj = nullptr;
    rt::Text* dateText = nullptr;
    // Under the date; empty when the deal's rating is not known.
    rt::Text* difficultyText = nullptr;
    rt::Prefab linePref;
    rt::Prefab buttonPref;
    rt::GameObject* buttonsRT = nullptr;

    void Init(std::optional<ResultTextLineData> title, std::vector<ResultTextLineData> list, bool isAwarded,
              std::vector<ResultButtonData> buttons);
    void Build();

    // "MARCH 12" for the daily challenge being played.
    static std::string DateText(int month, int day);

    bool IsWin() const { return isWin; }
    bool IsTitle() const { return isTitle; }
    bool IsAwarded() const { return isAwarded; }
    const WindowButtons::Made& Buttons() const { return buttons; }

private:
    std::optional<ResultTextLineData> titleData;
    std::vector<ResultTextLineData> listData;
    bool isAwarded = false;
    std::vector<ResultButtonData> buttonData;
    bool isTitle = false;
    bool isWin = false;
    WindowButtons::Made buttons;
};
