#pragma once

#include "runtime/Component.h"
#include "runtime/Prefab.h"
#include "runtime/Routine.h"
#include "ui/ResultButtonData.h"
#include "ui/ResultTextLineData.h"
#include "ui/WindowButtons.h"

#include <optional>
#include <vector>

namespace rt {
class Text;
} // namespace rt

// The result window after an ordinary game: this game's score, time and moves beside the records, and the
// button that deals the next game. The window is reused; the buttons of its first opening stay.
class ResultWindowScreen : public rt::Component {
public:
    static constexpr const char* BUTTON_PREFIX = "Result ";
    static constexpr float PORTRAIT_SCALE = 1.0f;
    static constexpr float LANDSCAPE_SCALE = 0.7f;
    static constexpr float HIGH_SCORE_DELAY = 0.5f;
    // After score, time and moves.
    static constexpr std::size_t DIFFICULTY_LINE = 3;

    rt::Text* currentScoreText = nullptr;
    rt::Text* bestScoreText = nullptr;
    rt::Text* currentTimeText = nullptr;
    rt::Text* bestTimeText = nullptr;
    rt::Text* currentMovesText = nullptr;
    rt::Text* bestMovesText = nullptr;
    // The deal's difficulty, from a fourth line; its row shows only when the line gives one.
    rt::GameObject* difficultyRow = nullptr;
    rt::Text* difficultyText = nullptr;
    rt::Prefab buttonPref;
    rt::GameObject* buttonsRT = nullptr;
    // The new-best-time effect; may be none.
    rt::GameObject* eff_HighScrore = nullptr;

    void Init(std::optional<ResultTextLineData> title, std::vector<ResultTextLineData> list, bool isAwarded,
              std::vector<ResultButtonData> buttons);
    rt::Routine Build();

    void Update() override;

    bool IsTitle() const { return isTitle; }
    bool IsList() const { return isList; }
    bool IsWin() const { return isWin; }
    bool IsAwarded() const { return isAwarded; }
    const WindowButtons::Made& Buttons() const { return buttons; }

private:
    std::optional<ResultTextLineData> titleData;
    std::vector<ResultTextLineData> listData;
    std::vector<ResultButtonData> buttonData;
    bool isVertical = true;
    bool isTitle = false;
    bool isList = false;
    bool isWin = false;
    bool isAwarded = false;
    WindowButtons::Made buttons;
};
