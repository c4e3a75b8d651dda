/*
 * Connects the controls of the settings window to GameSettings: a control's handler changes the
 * shared settings and then redraws its switch or markers from them. SetUp does that drawing for
 * the whole screen at each opening. Questions and warnings are dialogs of PopUpManager whose
 * buttons call back into this object, so it has to outlive them. Some handlers call
 * PlayerPrefAPI::Set at once, while others leave it to OnBack or OnDisable. ISettingsLinks and
 * IWindowLinks carry the effects beyond the screen, such as sounds, view updates and restarts.
 */
#include "ui/SettingsScreen.h"

#include "persistence/GameSettings.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/LayoutElement.h"
#include "ui/ISettingsLinks.h"
#include "ui/IWindowLinks.h"
#include "ui/PopUpManager.h"
#include "ui/SwitchScript.h"
#include "ui/UI_Options.h"

namespace {

constexpr int OK_SKIN = 1;
constexpr int CANCEL_SKIN = 2;
constexpr int CLOSE_SKIN = 2;

void ClosePopUp() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}

void Dialog(const char* title, const char* text, PopUpManager::Buttons buttons) {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowDialog(title, text, std::move(buttons));
    }
}

// The sound setting is read at the moment of the call, so a handler can call this without testing
// it.
void PlayUp() {
    if (GameSettings::Instance().isSoundSet) {
        ISettingsLinks::Current().PlayUp();
    }
}

// Gives null for a negative index or one past the end, so a stored choice that does not fit the
// list can be skipped. The result points into the list itself: the caller has to keep the list in
// a variable while using it, as a temporary would leave the pointer dangling.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

} // namespace

int SettingsScreen::CurrentScoringMode() {
    const GameSettings& settings = GameSettings::Instance();
    // Cumulative is tested first and wins if both Vegas flags are set. With neither set the answer
    // is standard, without a look at isStandardSet.
    if (settings.isCumulativeVegasSet) {
        return SCORING_CUMULATIVE;
    }
    return settings.isVegasSet ? SCORING_VEGAS : SCORING_STANDARD;
}

void SettingsScreen::OnEnable() {
    // Every opening shows the settings as they are now (the main menu may have changed the scoring) and starts
    // the scoring that "Cancel" goes back to from here.
    SetUp();
    prevScoringMode = CurrentScoringMode();
    if (UI_Options* options = optionsPanel.Get()) {
        options->OpenMenu();
    }
    opened = true;
}

void SettingsScreen::OnDisable() {
    // The back key closes the window without OnBack: the changes are kept all the same.
    if (opened) {
        // Cleared before storing, so that another OnDisable without an opening in between does
        // nothing.
        opened = false;
        PlayerPrefAPI::Set();
    }
}

void SettingsScreen::SetUp() {
    const GameSettings& s = GameSettings::Instance();
    // Pairs each switch, which may be missing, with its setting. Init is used instead of SwitchTo
    // because the screen is only being drawn and there is no change to animate.
    const std::array<std::pair<SwitchScript*, bool>, 9> switches = {{{soundSwitch.Get(), s.isSoundSet},
                                                                     {playAutoTapMoveSwitch.Get(), s.isAutoTapMoveSet},
                                                                     {playAutoHintSwitch.Get(), s.isAutoHintSet},
                                                                     {autoCompleteSwitch.Get(), s.isAutoCompleteSet},
                                                                     {handSwitch.Get(), s.isHandSet},
                                                                     {effectsSwitch.Get(), s.isEffectSet},
                                                                     {viewScoreTimeSwitch.Get(), s.isMoveTimeSet},
                                                                     {CongratsScreenSwitch.Get(), s.isCongratsScreenSet},
                                                                     {scoreBarSwitch.Get(), s.isScoreSet}}};
    for (const auto& [toggle, on] : switches) {
        if (toggle != nullptr) {
            toggle->Init(on);
        }
    }
    ShowWinnableSwitch(false);
    oneCardSet = s.isOneCardSet;
    ShowDrawMarkers();
    ShowScoringMarkers();
    ShowOrientationMarkers();
    RefreshPreviews();
}

void SettingsScreen::ShowOrientationMarkers() {
    // The enum value serves as an index, so orientationObjs has to keep the order of
    // OrientationType. The markers are the not-chosen look: with value 1, marker 1 is hidden and
    // the others show.
    const auto chosen = static_cast<std::size_t>(GameSettings::Instance().orientationType);
    for (std::size_t i = 0; i < orientationObjs.size(); ++i) {
        if (rt::GameObject* marker = orientationObjs[i].Get()) {
            marker->SetActive(i != chosen);
        }
    }
}

void SettingsScreen::ShowDrawMarkers() {
    const bool one = GameSettings::Instance().isOneCardSet;
    for (std::size_t i = 0; i < suitCardObjs.size(); ++i) {
        if (rt::GameObject* marker = suitCardObjs[i].Get()) {
            // Marker 0 stands for drawing one card and marker 1 for the other mode; the one that
            // matches the setting is hidden.
            marker->SetActive(i != (one ? 0U : 1U));
        }
    }
}

void SettingsScreen::ShowScoringMarkers() {
    const GameSettings& s = GameSettings::Instance();
    // The order is that of scroingObjs: standard, Vegas, cumulative Vegas. The loop reads a flag
    // for each marker, so a marker added there needs a flag here.
    const std::array<bool, 3> chosen = {s.isStandardSet, s.isVegasSet, s.isCumulativeVegasSet};
    for (std::size_t i = 0; i < scroingObjs.size(); ++i) {
        if (rt::GameObject* marker = scroingObjs[i].Get()) {
            marker->SetActive(!chosen[i]);
        }
    }
    if (rt::LayoutElement* block = layoutElementPlay.Get()) {
        // The block's height changes together with the reset control below, which shows only in
        // cumulative Vegas.
        const float height = s.isCumulativeVegasSet ? PLAY_BLOCK_HEIGHT_CUMULATIVE : PLAY_BLOCK_HEIGHT;
        block->minHeight = height;
        block->preferredHeight = height;
    }
    if (rt::GameObject* reset = resetScore.Get()) {
        reset->SetActive(s.isCumulativeVegasSet);
    }
}

void SettingsScreen::RefreshPreviews() {
    ISettingsLinks& links = ISettingsLinks::Current();
    const GameSettings& s = GameSettings::Instance();
    if (rt::Image* image = visualPlayBackgroundImage.Get()) {
        // The list is kept in a local variable because At returns a pointer into it. A choice
        // outside the list leaves the picture that is already shown.
        const auto pictures = links.Backgrounds();
        if (const auto* picture = At(pictures, s.visualPlayBackgroundSet)) {
            image->SetSprite(*picture);
        }
    }
    if (rt::Image* image = visualCardBackImage.Get()) {
        const auto pictures = links.CardBacks();
        if (const auto* picture = At(pictures, s.visualCardBacksSet)) {
            image->SetSprite(*picture);
        }
    }
    if (rt::GameObject* holder = visualCardFaceImage.Get()) {
        // The old preview goes before the new one is made, so the holder does not carry two. If
        // the stored choice is out of range the holder ends up empty, unlike the two pictures
        // above, which then keep their sprite.
        if (rt::GameObject* old = smallCardShow.Get()) {
            rt::GameObject::DestroyImmediate(old);
        }
        if (s.visualCardFacesSet >= 0 && static_cast<std::size_t>(s.visualCardFacesSet) < links.CardFaceSets().size()) {
            rt::GameObject* preview = rt::GameObject::Create("SmallCardShow", holder);
            // Stretched over the whole holder before the links fill it with the cards.
            preview->Transform().SetAnchors({0, 0}, {1, 1});
            preview->Transform().SetSizeDelta({0, 0});
            links.MakeCardFacePreview(preview, s.visualCardFacesSet);
            smallCardShow = preview;
        }
    }
}

// Flips the setting in place through the reference, so the switch, the sound and the result all
// follow the new state. A setting that was false becomes true, its switch moves to on and PlayUp
// sounds; the next call gives off and PlayDown.
bool SettingsScreen::Toggle(bool& setting, SwitchScript* toggle) {
    setting = !setting;
    if (toggle != nullptr) {
        toggle->SwitchTo(setting);
    }
    if (GameSettings::Instance().isSoundSet) {
        setting ? ISettingsLinks::Current().PlayUp() : ISettingsLinks::Current().PlayDown();
    }
    return setting;
}

void SettingsScreen::OnSound() {
    GameSettings& s = GameSettings::Instance();
    s.isSoundSet = !s.isSoundSet;
    if (SwitchScript* toggle = soundSwitch.Get()) {
        toggle->SwitchTo(s.isSoundSet);
    }
    // Tested after the flip, so turning the sound on is heard and turning it off is silent.
    if (s.isSoundSet) {
        ISettingsLinks::Current().PlayUp();
    }
}

void SettingsScreen::OnPlayAutoTapMove() { Toggle(GameSettings::Instance().isAutoTapMoveSet, playAutoTapMoveSwitch.Get()); }

void SettingsScreen::OnPlayAutoHint() { Toggle(GameSettings::Instance().isAutoHintSet, playAutoHintSwitch.Get()); }

void SettingsScreen::OnAutoCompleteSet() {
    Toggle(GameSettings::Instance().isAutoCompleteSet, autoCompleteSwitch.Get());
    // Runs whichever way the switch went, so a permission given under the old setting does not
    // carry over.
    ISettingsLinks::Current().ClearAutoCompletePermission();
}

void SettingsScreen::OnHand() {
    Toggle(GameSettings::Instance().isHandSet, handSwitch.Get());
    // Comes after the flip, so that whatever reads the setting during the update finds the new
    // value. OnViewScore and OnScoreBar keep the same order.
    ISettingsLinks::Current().UpdateViewSettings();
    PlayerPrefAPI::Set();
}

void SettingsScreen::OnEffectSet() { Toggle(GameSettings::Instance().isEffectSet, effectsSwitch.Get()); }

void SettingsScreen::OnViewScore() {
    Toggle(GameSettings::Instance().isMoveTimeSet, viewScoreTimeSwitch.Get());
    ISettingsLinks::Current().UpdateViewSettings();
    PlayerPrefAPI::Set();
}

void SettingsScreen::OnAnimationCongratsScreen() {
    Toggle(GameSettings::Instance().isCongratsScreenSet, CongratsScreenSwitch.Get());
}

void SettingsScreen::OnScoreBar() {
    Toggle(GameSettings::Instance().isScoreSet, scoreBarSwitch.Get());
    ISettingsLinks::Current().UpdateViewSettings();
    PlayerPrefAPI::Set();
}

void SettingsScreen::OnWinnable() {
    GameSettings& s = GameSettings::Instance();
    // The indicator's state is reached through methods of GameSettings and not through one bool,
    // so Toggle cannot be used. The switch and the sound read the new state back afterwards.
    s.ToggleWinnableIndicator();
    ShowWinnableSwitch(true);
    if (s.isSoundSet) {
        s.IsWinnableIndicatorOn() ? ISettingsLinks::Current().PlayUp() : ISettingsLinks::Current().PlayDown();
    }
    // The status bar follows at once, not only after the screen closes.
    PlayerPrefAPI::Set();
}

void SettingsScreen::ShowWinnableSwitch(bool animate) {
    if (SwitchScript* toggle = winnableSwitch.Get()) {
        // Asks for the state afresh, because this runs after changes of scoring as well as after a
        // tap on the switch itself. Opening the screen passes false, which sets the switch without
        // the movement.
        const bool on = GameSettings::Instance().IsWinnableIndicatorOn();
        animate ? toggle->SwitchTo(on) : toggle->Init(on);
    }
}

void SettingsScreen::OnOrientation(int value) {
    GameSettings& s = GameSettings::Instance();
    // A value outside the enum is dropped without sound or change. The cast below therefore gives
    // only values within the enum's range, which ShowOrientationMarkers then uses as an index.
    if (value < static_cast<int>(GameSettings::OrientationType::Auto) ||
        value > static_cast<int>(GameSettings::OrientationType::LandSpace)) {
        return;
    }
    PlayUp();
    // The orientation handler turns the screen on its next check.
    s.orientationType = static_cast<GameSettings::OrientationType>(value);
    ShowOrientationMarkers();
    PlayerPrefAPI::Set();
}

void SettingsScreen::ShowDailyWarning() {
    Dialog(DAILY_WARNING_TITLE, DAILY_WARNING_TEXT, {{"Close", CLOSE_SKIN, [this] { OnCloseCalendarWarning(); }}});
}

void SettingsScreen::OnNumberOfSuits(bool isOneCardSet) {
    GameSettings& s = GameSettings::Instance();
    // The test stands before any write, so a refused tap leaves both the setting and the markers
    // as they were.
    if (s.isCalendarGame) {
        ShowDailyWarning();
        return;
    }
    s.isOneCardSet = isOneCardSet;
    oneCardSet = isOneCardSet;
    ShowDrawMarkers();
}

// Sets exactly one of the three flags for whatever value comes in: one that is neither standard
// nor Vegas counts as cumulative. CurrentScoringMode reads the flags back into such a value.
void SettingsScreen::SetScoring(int value) {
    GameSettings& s = GameSettings::Instance();
    s.isStandardSet = value == SCORING_STANDARD;
    s.isVegasSet = value == SCORING_VEGAS;
    s.isCumulativeVegasSet = value != SCORING_STANDARD && value != SCORING_VEGAS;
}

void SettingsScreen::OnScoring(int value) {
    // A daily challenge is scored as it was dealt: its restart would otherwise replay it in the new scoring.
    if (GameSettings::Instance().isCalendarGame) {
        ShowDailyWarning();
        return;
    }
    // The new scoring is written before the player is asked, and prevScoringMode still holds the
    // old one. Going from standard to Vegas, the settings say Vegas while the dialog is open;
    // "Cancel" writes standard back, and "Ok" makes Vegas the mode to return to.
    SetScoring(value);
    PlayUp();
    ShowScoringMarkers();
    ShowWinnableSwitch(true);
    Dialog(CHANGED_TITLE, CHANGED_TEXT,
           {{"Ok", OK_SKIN, [this] { OnOkChange(); }}, {"Cancel", CANCEL_SKIN, [this] { OnCancelChange(); }}});
}

void SettingsScreen::OnOkChange() {
    GameSettings& s = GameSettings::Instance();
    // Two closes, since two windows are open: the first takes away the dialog and the second the
    // settings screen under it. The game is restarted only after both.
    ClosePopUp();
    ClosePopUp();
    s.isCriticalChanges = true;
    IWindowLinks::Current().ClearAllDataCard(true);
    if (s.isCalendarGame) {
        ISettingsLinks::Current().RestartDailyChallenge();
    } else {
        ISettingsLinks::Current().FromSettingsToGame();
    }
    PlayerPrefAPI::Set();
    // The accepted scoring is the one a later "Cancel" goes back to.
    prevScoringMode = CurrentScoringMode();
}

void SettingsScreen::OnCancelChange() {
    // Undoes what OnScoring wrote. The markers and the winnable switch were redrawn for the
    // refused scoring, so both are drawn again.
    SetScoring(prevScoringMode);
    ShowScoringMarkers();
    ShowWinnableSwitch(true);
    // One close only: the dialog goes and the settings screen stays open.
    ClosePopUp();
}

void SettingsScreen::OnScoringReset() {
    Dialog(RESET_TITLE, RESET_TEXT, {{"Ok", OK_SKIN, [this] { OnOk(); }}, {"Cancel", CANCEL_SKIN, [this] { OnCancel(); }}});
}

void SettingsScreen::OnOk() {
    GameSettings& s = GameSettings::Instance();
    // Both totals are cleared, for one card and for three, whichever way of drawing is set now.
    s.scoreComulativeVegasOne = 0;
    s.scoreComulativeVegasThree = 0;
    ClosePopUp();
    // The running game carries the old total too; left alone, its next move would show it again and its end
    // would store it back.
    ISettingsLinks::Current().ResetRunningScore();
}

void SettingsScreen::OnCancel() { ClosePopUp(); }

void SettingsScreen::OnHowToPlay() {
    PlayUp();
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowRule();
    }
}

void SettingsScreen::OnVisualPlayBackground() {
    PlayUp();
    if (PopUpManager* manager = PopUpManager::Instance()) {
        // The callback redraws the previews after a choice, since SetUp does so only when this
        // screen is enabled. The card back and card face screens get the same callback.
        manager->ShowPlayBackground([this] { RefreshPreviews(); });
    }
}

void SettingsScreen::OnVisualCardBacksSet() {
    PlayUp();
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowCardBack([this] { RefreshPreviews(); });
    }
}

void SettingsScreen::OnVisualCardFacesSet() {
    PlayUp();
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowCardFace([this] { RefreshPreviews(); });
    }
}

void SettingsScreen::ShowStats() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->ShowStats();
    }
}

void SettingsScreen::OnBack() {
    const GameSettings& s = GameSettings::Instance();
    // A daily challenge may not be left with another draw mode than its own. If it was dealt with
    // one card and the setting now says otherwise, the dialog opens and the return keeps the
    // screen from closing; OnClose then puts the mode back.
    if (s.isCalendarGame && s.isOneCardSet != s.calendarIsOneCardSet) {
        Dialog(DAILY_MODE_TITLE, DAILY_MODE_TEXT, {{"Close", CLOSE_SKIN, [this] { OnClose(); }}});
        return;
    }
    ISettingsLinks& links = ISettingsLinks::Current();
    // The screen can also be opened while there is no board, and then there is no view to update.
    if (links.HasBoard()) {
        links.UpdateViewSettings();
    }
    PlayerPrefAPI::Set();
    ClosePopUp();
}

void SettingsScreen::OnClose() {
    GameSettings& s = GameSettings::Instance();
    // After this the two modes are equal, so the next OnBack passes its test and closes the
    // screen. The close below takes away only the dialog.
    s.isOneCardSet = s.calendarIsOneCardSet;
    ShowWinnableSwitch(false);
    oneCardSet = s.isOneCardSet;
    ShowDrawMarkers();
    ClosePopUp();
}

// There is nothing to restore here: OnScoring and OnNumberOfSuits show this warning and return
// before they change a setting.
void SettingsScreen::OnCloseCalendarWarning() { ClosePopUp(); }
