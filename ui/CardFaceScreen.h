#pragma once

#include "ui/ThemeChoiceScreen.h"

// The card-face choice: one three-card preview a face set of the image settings, named "CardShow_" and its
// index; the board takes a chosen set at once.
class CardFaceScreen : public ThemeChoiceScreen {
public:
    static constexpr const char* OBJECT_NAME = "CardFaceScreen";
    static constexpr const char* PREVIEW_PREFIX = "CardShow_";

    void OnBack() override;

protected:
    int CurrentChoice() const override;
    void StoreChoice(int index) override;
    void BuildPanels() override;
    void Chosen() override;
};
