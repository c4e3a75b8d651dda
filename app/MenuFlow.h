#pragma once

#include "ui/IMenuFlow.h"

// The main menu's way back into the game: the table scene's flow dispatcher.
class MenuFlow : public IMenuFlow {
public:
    void FromMenuToGame() override;
    void FromMenuToSettings() override;
    void FromMenuToCalendar() override;
};
