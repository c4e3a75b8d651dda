/*
 * Shows the outcome of a daily challenge. Init records the data and the win flag, and Build then
 * fills those parts of the window that are set. The date does not come through Init: Build reads
 * it from the settings at that moment.
 */
#include "ui/ScrollWindowScreen.h"

#include "calendar/CalendarIOManager.h"
#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "runtime/Text.h"
#include "ui/IWindowLinks.h"

#include <cctype>

void ScrollWindowScreen::Init(std::optional<ResultTextLineData> title, std::vector<ResultTextLineData> list,
                              bool awarded, std::vector<ResultButtonData> buttonRecords) {
    titleData = std::move(title);
    listData = std::move(list);
    isAwarded = awarded;
    buttonData = std::move(buttonRecords);
    isTitle = titleData.has_value();
    isWin = GameSettings::Instance().isGameWon;
}

// A month outside the name table gives an empty name, not an error: month 0 and day 5 give a space
// followed by 5.
std::string ScrollWindowScreen::DateText(int month, int day) {
    std::string name;
    if (month >= 1 && month <= static_cast<int>(CalendarIOManager::monthName.size())) {
        name = CalendarIOManager::monthName[static_cast<std::size_t>(month - 1)];
    }
    for (char& c : name) {
        // std::toupper is undefined for negative values other than EOF, so the char goes through
        // unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name + " " + std::to_string(day);
}

void ScrollWindowScreen::Build() {
    if (winLogoObj != nullptr) {
        winLogoObj->SetActive(isWin);
    }
    const GameSettings& settings = GameSettings::Instance();
    if (dateText != nullptr) {
        dateText->SetText(DateText(settings.calendarGameMonth, settings.calendarGameDay));
    }
    if (difficultyText != nullptr) {
        difficultyText->SetText(listData.size() > DIFFICULTY_LINE ? listData[DIFFICULTY_LINE].Text1() : "");
    }
    if (isWin) {
        IWindowLinks::Current().SaveMedalCurrentMonth();
    }
    if (buttons.empty()) {
        buttons = WindowButtons::Make(buttonPref, buttonsRT, buttonData, BUTTON_PREFIX);
    }
}
