#pragma once

#include "ui/ThemeChoiceScreen.h"

// The table background choice: one panel a picture of the image settings, named after its picture.
class PlayBackgroundScreen : public ThemeChoiceScreen {
public:
    static constexpr const char* OBJECT_NAME = "PlayBackgroundScreen";

protected:
    int CurrentChoice() const override;
    void StoreChoice(int index) override;
    void BuildPanels() override;
    void Chosen() override;
};
