/*
 * Offers the pictures from ISettingsLinks as table backgrounds, one panel for each. A choice is
 * stored in GameSettings as a position in that list, so changing the order of the list changes
 * what a stored choice means.
 */
#include "ui/PlayBackgroundScreen.h"

#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "ui/ISettingsLinks.h"
#include "ui/PanelControl.h"
#include "ui/ScreenLook.h"
#include "ui/ThemePanel.h"

int PlayBackgroundScreen::CurrentChoice() const { return GameSettings::Instance().visualPlayBackgroundSet; }

void PlayBackgroundScreen::StoreChoice(int index) { GameSettings::Instance().visualPlayBackgroundSet = index; }

void PlayBackgroundScreen::BuildPanels() {
    rt::GameObject* grid = parentConteinerRT.Get();
    const auto pictures = ISettingsLinks::Current().Backgrounds();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        PanelControl* panel = MakePanel(grid);
        // A missing picture still gets a panel, named from an empty path, so that panel positions
        // keep matching list positions.
        panel->gameObject->SetName(ThemePanel::NameOf(pictures[i] ? pictures[i]->Path() : std::string()));
        ThemePanel::Shape(*panel, ScreenLook::BACKGROUND_TILE, ScreenLook::BACKGROUND_TILE_PICTURE, ScreenLook::BACKGROUND_FRAME_PICTURE);
        panel->SetPicture(pictures[i]);
        // Each button keeps its own copy of the index, as the loop variable is gone by the time of
        // a click.
        const int index = static_cast<int>(i);
        panel->SetUpButton([this, index] { Choose(index); });
    }
}

// The table behind the window shows the choice at once.
void PlayBackgroundScreen::Chosen() { ISettingsLinks::Current().UpdateViewSettings(); }
