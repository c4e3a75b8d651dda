/*
 * Fills the result window's text fields from the lines given to Init, makes its buttons, and
 * rescales the window when the device is turned. Init only records its arguments, so it has to run
 * before Build, which takes the lines, the button records and the win flag from there. Build is a
 * coroutine that may pause before its last steps, while Update follows the orientation
 * independently of it.
 */
#include "ui/ResultWindowScreen.h"

#include "persistence/GameSettings.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/GameObject.h"
#include "runtime/Text.h"
#include "runtime/Wait.h"
#include "ui/DeviceShape.h"
#include "ui/EffectPlayer.h"
#include "ui/IWindowLinks.h"

namespace {

// A line that the list lacks leaves both fields with their former text. A null field is skipped on
// its own, so the other one is still written.
void Fill(const std::vector<ResultTextLineData>& lines, std::size_t index, rt::Text* current, rt::Text* best) {
    if (index >= lines.size()) {
        return;
    }
    if (current != nullptr) {
        current->SetText(lines[index].Text1());
    }
    if (best != nullptr) {
        best->SetText(lines[index].Text2());
    }
}

} // namespace

void ResultWindowScreen::Init(std::optional<ResultTextLineData> title, std::vector<ResultTextLineData> list,
                              bool awarded, std::vector<ResultButtonData> buttonRecords) {
    titleData = std::move(title);
    listData = std::move(list);
    buttonData = std::move(buttonRecords);
    isAwarded = awarded;
    isTitle = titleData.has_value();
    isList = !listData.empty();
    // The win flag is copied when Init runs; a later change of the setting does not reach this
    // window.
    isWin = GameSettings::Instance().isGameWon;
}

rt::Routine ResultWindowScreen::Build() {
    // The window is reused: the effect of an earlier best time would otherwise still show on this result.
    if (eff_HighScrore != nullptr) {
        eff_HighScrore->SetActive(false);
    }
    if (isList) {
        Fill(listData, 0, currentScoreText, bestScoreText);
        Fill(listData, 1, currentTimeText, bestTimeText);
        Fill(listData, 2, currentMovesText, bestMovesText);
    }
    // The size is tested first: with three lines, 3 > 3 is false, so index 3 is not read and the
    // row is hidden.
    const bool hasDifficulty = listData.size() > DIFFICULTY_LINE && !listData[DIFFICULTY_LINE].Text1().empty();
    if (difficultyText != nullptr && hasDifficulty) {
        difficultyText->SetText(listData[DIFFICULTY_LINE].Text1());
    }
    if (difficultyRow != nullptr) {
        difficultyRow->SetActive(hasDifficulty);
    }
    if (buttons.empty()) {
        buttons = WindowButtons::Make(buttonPref, buttonsRT, buttonData, BUTTON_PREFIX);
    }
    // The opposite of the device's orientation, so that the next frame applies the scale.
    isVertical = !DeviceShape::IsVertical();
    if (IWindowLinks::Current().GetBestTime() && isWin) {
        if (eff_HighScrore == nullptr) {
            co_return;
        }
        co_await rt::Wait::Seconds(HIGH_SCORE_DELAY);
        EffectPlayer::Play(eff_HighScrore);
        PlayerPrefAPI::Set();
    } else {
        PlayerPrefAPI::Set();
    }
}

void ResultWindowScreen::Update() {
    const bool vertical = DeviceShape::IsVertical();
    if (vertical == isVertical) {
        return;
    }
    const float scale = vertical ? PORTRAIT_SCALE : LANDSCAPE_SCALE;
    transform->SetLocalScale({scale, scale, 1.0f});
    isVertical = vertical;
}
