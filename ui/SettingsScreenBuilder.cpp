/*
 * Builds the whole settings window in code: a scrolling list of titled sections, with a
 * SettingsScreen component on the window that receives the presses. The shared helpers in
 * ScreenParts make the sections and rows, and each helper result the screen needs later (a marker,
 * a switch, a preview holder) is stored in a field of that component while the list is being
 * built. Control then flows back through the click callbacks, which call methods of
 * SettingsScreen, except in the device section, where they go to a UI_Options component, and in
 * the privacy row. No saved option is read here, so the rows carry no current state until the
 * screen fills them in. The order of the calls is the order of the rows in the list.
 */
#include "ui/SettingsScreenBuilder.h"

#include "runtime/Button.h"
#include "runtime/ContentSizeFitter.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/LayoutElement.h"
#include "runtime/Text.h"
#include "runtime/VerticalLayoutGroup.h"
#include "ui/ISettingsLinks.h"
#include "ui/ScreenLook.h"
#include "ui/ScreenParts.h"
#include "ui/SettingsScreen.h"
#include "ui/SwitchScript.h"
#include "ui/UI_Options.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

#include <array>

using L = WindowLook;
using S = ScreenLook;

namespace {

constexpr rt::Vector2 BACKGROUND_PREVIEW{240, 150};
constexpr rt::Vector2 BACK_PREVIEW{130, 184};
constexpr rt::Vector2 FACE_PREVIEW{300, 184};
// Offset of a preview from the row's right edge, which leaves room for the arrow. ThemeRow
// subtracts it from the label width too, so both uses must stay in step.
constexpr float PREVIEW_RIGHT = 130.0f;
constexpr int RESET_SKIN = 0;
constexpr rt::Vector2 TRACK{180, 80};
constexpr rt::Vector2 ROUND{64, 64};
constexpr const char* TRACK_PICTURE = "ui/switch-track.svg";
constexpr const char* ROUND_PICTURE = "ui/switch-round.svg";

// A row of the options panel: a track at the right whose knob the panel colours and slides.
rt::Image* OptionRow(rt::GameObject* block, const std::string& name, const std::string& label, const std::string& note,
                     std::function<void()> click) {
    // The whole row takes the press, not just the track, so the click handler goes to the row.
    rt::GameObject* row = ScreenParts::Row(block, name, S::ROW_HEIGHT, S::ROW_PICTURE, std::move(click));
    ScreenParts::RowLabel(row, label, note);
    // Anchored to the middle of the row's right edge; adding 14 to the negative inset puts the
    // track 14 units nearer that edge than the normal row inset.
    rt::GameObject* track = ScreenParts::Anchored("Track", row, {1, 0.5f}, {-S::ROW_INSET + 14, 0}, TRACK);
    track->AddComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(TRACK_PICTURE, TRACK));
    track->GetComponent<rt::Image>()->SetRaycastTarget(false);
    // The knob starts at the negative end of its travel, KNOB_X to the left of the track's centre.
    // It is the one part handed back, because UI_Options needs it to show the state.
    rt::Image* round = WindowParts::Picture("Round", track, ROUND_PICTURE, ROUND, {-UI_Options::KNOB_X, 2});
    round->SetRaycastTarget(false);
    return round;
}

// A theme row: the label at the left, the preview of the choice before the arrow.
rt::GameObject* ThemeRow(rt::GameObject* content, const std::string& name, const std::string& label,
                         const std::string& note, rt::Vector2 preview, std::function<void()> click,
                         rt::GameObject** previewObject) {
    // Starts from an ordinary link row and enlarges it. Size, preferred height and picture must
    // all change together: the enclosing layout goes by the preferred height, and the picture is
    // made for one particular size.
    rt::GameObject* row = ScreenParts::LinkRow(content, name, label, std::move(click));
    row->Transform().SetSizeDelta({S::CONTENT_WIDTH, S::THEME_ROW_HEIGHT});
    row->GetComponent<rt::LayoutElement>()->preferredHeight = S::THEME_ROW_HEIGHT;
    row->GetComponent<rt::Image>()->SetSprite(
        rt::Sprite::FromAsset(S::THEME_ROW_PICTURE, {S::CONTENT_WIDTH, S::THEME_ROW_HEIGHT}));
    // The label was made for an ordinary row: centre it again in the taller one.
    rt::GameObject::DestroyImmediate(row->FindChild("LabelBox"));
    // The label gets what is left of the row after the preview, the gap at its right and an inset
    // on both sides. For the 300 wide face preview that is the content width less 430 and two
    // insets, so a wider preview narrows the text.
    ScreenParts::RowLabel(row, label, note, S::CONTENT_WIDTH - preview.x - PREVIEW_RIGHT - 2 * S::ROW_INSET);
    *previewObject = ScreenParts::Anchored("Preview", row, {1, 0.5f}, {-PREVIEW_RIGHT, 0}, preview);
    // The preview object is handed back bare, with no image on it, so that the caller decides what
    // it holds.
    return row;
}

} // namespace

rt::GameObject* SettingsScreenBuilder::Build(rt::GameObject* parent) {
    auto s = ScreenParts::ScrollWindow(SettingsScreen::OBJECT_NAME, parent, "SETTINGS", {});
    // The component has to exist before any row is made, because the callbacks below capture its
    // raw pointer. They must therefore not run after the component is destroyed. The back icon is
    // looked up by name, which has to match the one ScrollWindow gives it: the object name
    // followed by " Back".
    SettingsScreen* screen = s.window->AddComponent<SettingsScreen>();
    // The back icon was made before the screen existed: bind it now.
    s.panel->FindChild(std::string(SettingsScreen::OBJECT_NAME) + " Back")
        ->AddComponent<rt::Button>()
        ->onClick.AddListener([screen] { screen->OnBack(); });
    screen->content = s.content;
    rt::GameObject* c = s.content;

    ScreenParts::Section(c, "DRAW");
    // The index is the one the marker code uses, 0 for Draw 1 and 1 for Draw 3, while the callback
    // passes a bool that is true for one card. Swapping the rows means changing both.
    screen->suitCardObjs[0] = ScreenParts::RadioRow(c, "Settings Draw1", "Draw 1", "Turn one card at a time",
                                                    [screen] { screen->OnNumberOfSuits(true); });
    screen->suitCardObjs[1] = ScreenParts::RadioRow(c, "Settings Draw3", "Draw 3", "Turn three cards at a time",
                                                    [screen] { screen->OnNumberOfSuits(false); });

    // Scoring sits in a block of its own, because its height depends on the scoring: the screen
    // declares 450 for the ordinary modes and 600 for the cumulative one. The layout element is
    // kept so that this height can be set later.
    rt::GameObject* play = rt::GameObject::Create("PlayBlock", c);
    auto* block = play->AddComponent<rt::VerticalLayoutGroup>();
    block->spacing = S::ROW_SPACING;
    block->childControlWidth = true;
    block->childForceExpandWidth = true;
    block->childControlHeight = true;
    screen->layoutElementPlay = play->AddComponent<rt::LayoutElement>();
    ScreenParts::Section(play, "SCORING");
    // The slot numbers equal the SCORING_ constants passed by the callbacks, so a scoring value
    // can be used directly as an index into the markers.
    screen->scroingObjs[0] = ScreenParts::RadioRow(play, "Settings Standard", "Standard", "Points for moves, less for time",
                                                   [screen] { screen->OnScoring(SettingsScreen::SCORING_STANDARD); });
    screen->scroingObjs[1] = ScreenParts::RadioRow(play, "Settings Vegas", "Vegas", "5 points a foundation card",
                                                   [screen] { screen->OnScoring(SettingsScreen::SCORING_VEGAS); });
    screen->scroingObjs[2] =
        ScreenParts::RadioRow(play, "Settings CumulativeVegas", "Cumulative Vegas", "Vegas, with a running total",
                              [screen] { screen->OnScoring(SettingsScreen::SCORING_CUMULATIVE); });
    // This row has no click handler of its own; only the button inside it reacts, so a stray press
    // on the row does not ask for a reset.
    rt::GameObject* reset = ScreenParts::Row(play, "Settings ResetScore", S::ROW_HEIGHT, S::ROW_PICTURE);
    ScreenParts::RowLabel(reset, "Cumulative score");
    rt::GameObject* resetButton = ScreenParts::Button(reset, "Settings Reset", "RESET", RESET_SKIN,
                                                      [screen] { screen->OnScoringReset(); }, S::SMALL_BUTTON);
    // Anchor and pivot both lie on the middle of the right edge, so the 0.85 scale shrinks the
    // button towards that edge and its right side stays where the offset puts it.
    resetButton->Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    resetButton->Transform().SetPivot({1, 0.5f});
    resetButton->Transform().SetAnchoredPosition({-S::ROW_INSET + 12, 4});
    resetButton->Transform().SetLocalScale({0.85f, 0.85f, 1});
    // The whole row is kept, not only the button, so that label and button can be shown or hidden
    // as one.
    screen->resetScore = reset;

    ScreenParts::Section(c, "GAME PLAY");
    // Each switch row returns its SwitchScript, and the press goes to the screen, not to the
    // switch. The screen changes the setting first and then slides the switch.
    screen->soundSwitch = ScreenParts::SwitchRow(c, "Settings Sound", "Sound", [screen] { screen->OnSound(); });
    screen->playAutoTapMoveSwitch =
        ScreenParts::SwitchRow(c, "Settings TapMove", "Tap to move", [screen] { screen->OnPlayAutoTapMove(); });
    screen->playAutoHintSwitch =
        ScreenParts::SwitchRow(c, "Settings AutoHint", "Hint when idle", [screen] { screen->OnPlayAutoHint(); });
    screen->autoCompleteSwitch = ScreenParts::SwitchRow(c, "Settings AutoComplete", "Offer auto-complete",
                                                        [screen] { screen->OnAutoCompleteSet(); });
    screen->winnableSwitch = ScreenParts::SwitchRow(c, "Settings Winnable", "Show if still winnable",
                                                    [screen] { screen->OnWinnable(); });
    screen->handSwitch = ScreenParts::SwitchRow(c, "Settings LeftHand", "Left-handed", [screen] { screen->OnHand(); });
    screen->effectsSwitch =
        ScreenParts::SwitchRow(c, "Settings Effects", "Card effects", [screen] { screen->OnEffectSet(); });
    screen->viewScoreTimeSwitch =
        ScreenParts::SwitchRow(c, "Settings MovesTime", "Show moves and time", [screen] { screen->OnViewScore(); });
    screen->CongratsScreenSwitch = ScreenParts::SwitchRow(c, "Settings WinAnimation", "Win celebration",
                                                          [screen] { screen->OnAnimationCongratsScreen(); });

    screen->scoreBarSwitch =
        ScreenParts::SwitchRow(c, "Settings ScoreBar", "Show the score", [screen] { screen->OnScoreBar(); });

    ScreenParts::Section(c, "SCREEN");
    const std::array<std::pair<const char*, const char*>, 3> orientations = {
        {{"Settings Auto", "Turn with the device"}, {"Settings Portrait", "Always upright"},
         {"Settings Landscape", "Always sideways"}}};
    const std::array<const char*, 3> orientationLabels = {"Automatic", "Portrait", "Landscape"};
    // Names, notes, labels and markers share one index, which is also the value sent to
    // OnOrientation: 0 automatic, 1 portrait, 2 landscape. The callback captures its own copy of
    // the number, so the third row still sends 2 long after the loop has ended.
    for (std::size_t i = 0; i < orientations.size(); ++i) {
        const int value = static_cast<int>(i);
        screen->orientationObjs[i] = ScreenParts::RadioRow(c, orientations[i].first, orientationLabels[i],
                                                           orientations[i].second,
                                                           [screen, value] { screen->OnOrientation(value); });
    }

    ScreenParts::Section(c, "THEMES");
    // One pointer serves all three theme rows. Each call overwrites it, so its object must be
    // stored before the next row is made.
    rt::GameObject* preview = nullptr;
    ThemeRow(c, "Settings Background", "Table", "The felt you play on", BACKGROUND_PREVIEW,
             [screen] { screen->OnVisualPlayBackground(); }, &preview);
    // The image gets no sprite here; RefreshPreviews supplies the picture from the current choice.
    screen->visualPlayBackgroundImage = preview->AddComponent<rt::Image>();
    screen->visualPlayBackgroundImage->SetRaycastTarget(false);
    ThemeRow(c, "Settings CardBack", "Card back", "The back of every card", BACK_PREVIEW,
             [screen] { screen->OnVisualCardBacksSet(); }, &preview);
    screen->visualCardBackImage = preview->AddComponent<rt::Image>();
    screen->visualCardBackImage->SetRaycastTarget(false);
    ThemeRow(c, "Settings CardFace", "Card faces", "How ranks and suits look", FACE_PREVIEW,
             [screen] { screen->OnVisualCardFacesSet(); }, &preview);
    // Unlike the other two, this holder gets no image, since the preview of a face set is placed
    // inside it.
    screen->visualCardFaceImage = preview;

    // A nested column that takes its height from its rows through the size fitter, so no fixed
    // height is needed as in the scoring block.
    rt::GameObject* device = rt::GameObject::Create("OptionsPanel", c);
    auto* deviceColumn = device->AddComponent<rt::VerticalLayoutGroup>();
    deviceColumn->spacing = S::ROW_SPACING;
    deviceColumn->childControlWidth = true;
    deviceColumn->childForceExpandWidth = true;
    deviceColumn->childControlHeight = true;
    device->AddComponent<rt::ContentSizeFitter>();
    // Added before the rows because their callbacks capture it. Presses here go to UI_Options,
    // which also owns the two knob references assigned below.
    auto* options = device->AddComponent<UI_Options>();
    ScreenParts::Section(device, "DEVICE");
    options->hapticsRound = OptionRow(device, "Settings Haptics", "Vibration", "Buzz on touches",
                                      [options] { options->OnClickHaptic(); });
    options->soundRound = OptionRow(device, "Settings Audio", "Audio", "Music and voice clips",
                                    [options] { options->OnClickSound(); });
    screen->optionsPanel = options;

    // The heading is kept as the place for further entries, so this section should remain the last
    // one in the list.
    screen->moreSection = ScreenParts::Section(c, "MORE");
    ScreenParts::LinkRow(c, "Settings HowToPlay", "How to play", [screen] { screen->OnHowToPlay(); });
    ScreenParts::LinkRow(c, "Settings Stats", "Statistics", [screen] { screen->ShowStats(); });
    // The links object is looked up at the time of the press, not while building, so whichever one
    // is current by then is used.
    ScreenParts::LinkRow(c, "Settings Privacy", "Privacy choices",
                         [] { ISettingsLinks::Current().ShowConsentLayer(); });
    return s.window;
}
