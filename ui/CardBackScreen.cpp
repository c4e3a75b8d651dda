/*
 * Fills the card-back grid with one panel per picture and keeps the chosen index in the game
 * settings. A tap goes through Choose of the base class, which these overrides serve.
 */
#include "ui/CardBackScreen.h"

#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "ui/ISettingsLinks.h"
#include "ui/PanelControl.h"
#include "ui/ScreenLook.h"
#include "ui/ThemePanel.h"

int CardBackScreen::CurrentChoice() const { return GameSettings::Instance().visualCardBacksSet; }

void CardBackScreen::StoreChoice(int index) { GameSettings::Instance().visualCardBacksSet = index; }

void CardBackScreen::BuildPanels() {
    rt::GameObject* grid = parentConteinerRT.Get();
    const auto pictures = ISettingsLinks::Current().CardBacks();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        PanelControl* panel = MakePanel(grid);
        // An empty entry in the list still gets a panel, named from an empty path.
        panel->gameObject->SetName(ThemePanel::NameOf(pictures[i] ? pictures[i]->Path() : std::string()));
        ThemePanel::Shape(*panel, ScreenLook::BACK_TILE, ScreenLook::BACK_TILE_PICTURE, ScreenLook::BACK_FRAME_PICTURE);
        panel->SetPicture(pictures[i]);
        // Each handler captures its own copy of the index, which must match the picture's place in
        // the list.
        const int index = static_cast<int>(i);
        panel->SetUpButton([this, index] { Choose(index); });
    }
}

// The table behind the window shows the choice at once.
void CardBackScreen::Chosen() { ISettingsLinks::Current().UpdateViewSettings(); }
