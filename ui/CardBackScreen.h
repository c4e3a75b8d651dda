#pragma once

#include "ui/ThemeChoiceScreen.h"

// The card-back choice: one panel a picture of the image settings, named after its picture.
class CardBackScreen : public ThemeChoiceScreen {
public:
    static constexpr const char* OBJECT_NAME = "CardBackScreen";

protected:
    int CurrentChoice() const override;
    void StoreChoice(int index) override;
    void BuildPanels() override;
    void Chosen() override;
};
