/*
 * Fills the card-face grid with a named preview for each face set and keeps the chosen index in
 * the game settings. BuildPanels makes a tile, lets the settings links draw the cards into it, and
 * connects its button to Choose of the base class.
 */
#include "ui/CardFaceScreen.h"

#include "persistence/GameSettings.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"
#include "ui/ISettingsLinks.h"
#include "ui/PanelControl.h"
#include "ui/ScreenLook.h"
#include "ui/ThemePanel.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

using S = ScreenLook;

namespace {

constexpr float NAME_HEIGHT = 56.0f;
constexpr float PREVIEW_INSET = 26.0f;

} // namespace

int CardFaceScreen::CurrentChoice() const { return GameSettings::Instance().visualCardFacesSet; }

void CardFaceScreen::StoreChoice(int index) { GameSettings::Instance().visualCardFacesSet = index; }

void CardFaceScreen::BuildPanels() {
    rt::GameObject* grid = parentConteinerRT.Get();
    ISettingsLinks& links = ISettingsLinks::Current();
    const auto names = links.CardFaceSets();
    for (std::size_t i = 0; i < names.size(); ++i) {
        PanelControl* panel = MakePanel(grid);
        // The position in the list serves as object name, preview number and stored choice, so
        // reordering the sets changes what a stored choice means.
        const int index = static_cast<int>(i);
        panel->gameObject->SetName(PREVIEW_PREFIX + std::to_string(index));
        ThemePanel::Shape(*panel, S::FACE_TILE, S::FACE_TILE_PICTURE, S::FACE_FRAME_PICTURE, NAME_HEIGHT);
        // The picture is a clear hit area; the preview is drawn inside it.
        panel->buttonImage->SetColor({0, 0, 0, 0});
        rt::GameObject* preview = WindowParts::Stretched("Preview", panel->buttonImage->gameObject);
        // Offsets count from the parent's edges, so the right one is negative: the preview ends up
        // 2 * 26 = 52 units narrower than the picture.
        preview->Transform().SetOffsetMin({PREVIEW_INSET, 0});
        preview->Transform().SetOffsetMax({-PREVIEW_INSET, 0});
        links.MakeCardFacePreview(preview, index);
        rt::Text* name = WindowParts::Label("Name", panel->gameObject, names[i], S::ROW_NOTE_SIZE,
                                            WindowLook::BODY_COLOR, {S::FACE_TILE.x, NAME_HEIGHT}, {}, 
                                            rt::TextAnchor::MiddleCenter, rt::Font::Bold());
        // Anchor and pivot both sit at the bottom centre, so the position below is the gap under
        // the name.
        name->transform->SetAnchors({0.5f, 0}, {0.5f, 0});
        name->transform->SetPivot({0.5f, 0});
        name->transform->SetAnchoredPosition({0, S::TILE_INSET / 2});
        panel->SetUpButton([this, index] { Choose(index); });
    }
}

void CardFaceScreen::Chosen() { ISettingsLinks::Current().ChangeCardFace(); }

void CardFaceScreen::OnBack() {
    // Runs before the base class handles the back action.
    PlayerPrefAPI::Set();
    ThemeChoiceScreen::OnBack();
}
