/*
 * Builds the HUD's object tree in code and wires it to one HUDController. Build() creates the
 * canvas and the controller, then runs BuildLayout() for portrait and again for landscape. The
 * panel builders append to the controller's lists as they go, so in those lists portrait items
 * come before landscape ones. Button lambdas capture raw pointers to the controller, which must
 * therefore live as long as the buttons. Order matters: the controller has to exist before any
 * panel, and the tap catchers and the menu are added to the canvas after the layouts.
 */
#include "view/hud/HUDTemplate.h"

#include "runtime/Button.h"
#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Sprite.h"
#include "runtime/Text.h"
#include "ui/DifficultyText.h"
#include "view/hud/DifficultyPicker.h"
#include "view/hud/HUDController.h"
#include "view/hud/HUDLinks.h"
#include "view/hud/IHUDServices.h"
#include "view/hud/HintScript.h"
#include "ui/PopUpButton.h"
#include "ui/PopUpWindow.h"
#include "view/hud/HUDStyle.h"
#include "view/hud/HideBottomPanelAnim.h"
#include "view/hud/StatusBar.h"
#include "view/hud/WinnableIndicator.h"
#include "view/layout/AdjustRectTransformForSafeArea.h"
#include "view/layout/SmartOrientationHUD.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using rt::GameObject;
using rt::Vector2;

// Drives both the loop that makes the entries and the panel height, so the two stay in step when
// it changes.
constexpr int MENU_ENTRIES = 5;

// Every object here is placed through this. Anchors are fractions of the parent, from its lower
// left corner, and position is the pivot's offset from them, with y pointing up. Where the two
// anchors agree on an axis, size is the real size. Where they differ, size is added to the
// stretched span, so {-36, 100} between x anchors 0 and 1 means 36 units narrower than the parent
// and 100 high.
GameObject* Box(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                Vector2 position, Vector2 size)
{
    GameObject* o = GameObject::Create(name, parent);
    rt::RectTransform& t = o->Transform();
    t.SetAnchors(anchorMin, anchorMax);
    t.SetPivot(pivot);
    t.SetSizeDelta(size);
    t.SetAnchoredPosition(position);
    return o;
}

// Fills the parent exactly: the anchors span it and the size adds nothing.
GameObject* Stretch(const std::string& name, GameObject* parent)
{
    return Box(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

rt::Image* Picture(GameObject* o, const std::string& asset)
{
    auto* image = o->AddComponent<rt::Image>();
    image->SetSprite(rt::Sprite::FromAsset(asset));
    return image;
}

// A touch area that draws nothing.
rt::Image* HitArea(GameObject* o)
{
    auto* image = o->AddComponent<rt::Image>();
    image->SetColor(HUDStyle::HIT_AREA);
    return image;
}

// The text is no touch target, so a tap on a caption reaches the button under it. It does not wrap
// either, and a fractional size is cut to a whole number.
rt::Text* Label(GameObject* o, const std::string& value, float size, rt::Color color,
                rt::TextAnchor alignment = rt::TextAnchor::MiddleCenter)
{
    auto* text = o->AddComponent<rt::Text>();
    text->SetFont(rt::Font::Bold());
    text->SetFontSize(static_cast<int>(size));
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->SetWrap(false);
    text->SetText(value);
    text->SetRaycastTarget(false);
    return text;
}

// The graphic in tinted is the one that shows the pressed and disabled colours. It need not be the
// graphic that takes the touch: IconButton() passes its icon while an invisible area covers the
// slot.
rt::Button* MakeButton(GameObject* o, rt::Graphic* tinted, std::function<void()> onClick)
{
    auto* button = o->AddComponent<rt::Button>();
    button->pressedColor = HUDStyle::PRESSED;
    button->disabledColor = HUDStyle::DISABLED;
    button->SetTargetGraphic(tinted);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// What differs from one bottom-row button to the next; sizes come from the layout. The name is the
// object's name, and icon is a bare picture name that gets "hud/" in front and ".svg" behind.
struct IconButtonSpec {
    const char* name;
    const char* icon;
    const char* label;
    std::function<void()> onClick;
};

// An icon over a short label, one slot of a bottom panel's row.
rt::Button* IconButton(GameObject* row, const HUDStyle::Layout& s, const IconButtonSpec& spec, float centreX)
{
    GameObject* o = Box(spec.name, row, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {centreX, 0},
                        {s.buttonWidth, s.bottomPanelHeight});
    // Makes the whole slot tappable, not just the drawing. The icon then gives up its own touches
    // and serves as the tinted graphic, since tinting an invisible area would show nothing.
    HitArea(o);
    GameObject* icon = Box("Icon", o, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -s.iconTop}, {s.iconSize, s.iconSize});
    rt::Image* iconImage = Picture(icon, std::string("hud/") + spec.icon + ".svg");
    iconImage->SetRaycastTarget(false);
    Label(Box("Label", o, {0, 0}, {1, 0}, {0.5f, 0}, {0, s.labelBottom}, {0, s.labelFont * 1.5f}), spec.label,
          s.labelFont, HUDStyle::LABEL);
    return MakeButton(o, iconImage, spec.onClick);
}

// Lays the slots side by side, centred as a group on the row's middle. Six slots of 170 make 1020,
// so the centres run from -425 to 425 in steps of 170; five make 850 and run from -340 to 340. The
// buttons come back in the order of specs, and BottomPanel() relies on that when it picks them by
// index.
std::vector<rt::Button*> ButtonRow(GameObject* row, const HUDStyle::Layout& s, const std::vector<IconButtonSpec>& specs)
{
    std::vector<rt::Button*> made;
    const float total = s.buttonWidth * static_cast<float>(specs.size());
    for (std::size_t i = 0; i < specs.size(); ++i) {
        made.push_back(IconButton(row, s, specs[i], -total / 2 + s.buttonWidth * (static_cast<float>(i) + 0.5f)));
    }
    return made;
}

// The ad badge and the free-hint count on the hint button's icon corner.
void HintBadges(rt::Button* hint, const HUDStyle::Layout& s)
{
    // Measured from the middle of the slot's top edge. In portrait this is {42, -14.5}: the badge
    // is centred on the icon's right edge and starts 11.5 units above the icon's top.
    const Vector2 corner{s.iconSize / 2, -s.iconTop + HUDStyle::BADGE_SIZE / 4};
    const Vector2 size{HUDStyle::BADGE_SIZE, HUDStyle::BADGE_SIZE};
    GameObject* ad = Box(HintScript::AD_ICON_NAME, hint->gameObject, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, corner, size);
    Picture(ad, "hud/ad-badge.svg")->SetRaycastTarget(false);
    // Shares its place with the ad badge. It starts hidden so that the two do not cover each
    // other.
    GameObject* count = Box(HintScript::COUNT_NAME, hint->gameObject, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, corner, size);
    Picture(count, "hud/count-badge.svg")->SetRaycastTarget(false);
    Label(Stretch(HintScript::COUNT_TEXT_NAME, count), "0", HUDStyle::BADGE_FONT, HUDStyle::BADGE_TEXT);
    count->SetActive(false);
    hint->gameObject->AddComponent<HintScript>();

    // Opposite the count: opens the offer of three hints for a watched video.
    const Vector2 rewardCorner{-s.iconSize / 2, -s.iconTop + HUDStyle::REWARD_BADGE_SIZE / 4};
    GameObject* reward = Box(HUDController::REWARD_BUTTON_NAME, hint->gameObject, {0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                             rewardCorner, {HUDStyle::REWARD_BADGE_SIZE, HUDStyle::REWARD_BADGE_SIZE});
    // The badge keeps its touch target because it is a button of its own, lying on the hint
    // button. The services are looked up at tap time, so ones set after the HUD was built are
    // used.
    MakeButton(reward, Picture(reward, "hud/reward-badge.svg"), [] { HUDLinks::Services().ShowRewardMenu(); });
}

// The position is that of the button's bottom middle, measured from the bottom middle of the
// parent.
GameObject* PillButton(GameObject* parent, const char* name, const char* picture, const char* text, Vector2 position,
                       std::function<void()> onClick)
{
    GameObject* o = Box(name, parent, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, position, HUDStyle::NOTICE_BUTTON_SIZE);
    rt::Image* image = Picture(o, picture);
    Label(Stretch("Label", o), text, HUDStyle::NOTICE_BUTTON_FONT, HUDStyle::TEXT);
    MakeButton(o, image, std::move(onClick));
    return o;
}

// Builds one layout's notice, hidden at first. BuildLayout() adds it to the controller's list, so
// each orientation has its own copy.
GameObject* NoHintsNotice(GameObject* layout, const HUDStyle::Layout& s, HUDController* hud)
{
    GameObject* notice = Box("NoHintsNotice", layout, {0.5f, s.noticeCentreY}, {0.5f, s.noticeCentreY},
                             {0.5f, 0.5f}, {0, 0}, s.noticeSize);
    Picture(notice, "hud/notice-panel.svg");
    const float pad = HUDStyle::NOTICE_PADDING;
    Label(Box("Title", notice, {0, 1}, {1, 1}, {0.5f, 1}, {0, -pad}, {0, HUDStyle::NOTICE_TITLE_FONT * 1.4f}),
          "No useful moves", HUDStyle::NOTICE_TITLE_FONT, HUDStyle::TEXT);
    // Starts 1.6 title sizes below the title's top, while the title box is 1.4 high. That is 109.6
    // units under the panel's top edge and leaves a gap of about 9 between the two boxes.
    Label(Box("Detail", notice, {0, 1}, {1, 1}, {0.5f, 1}, {0, -pad - HUDStyle::NOTICE_TITLE_FONT * 1.6f},
              {0, HUDStyle::NOTICE_DETAIL_FONT * 1.4f}),
          "Undo a move, or give this deal up.", HUDStyle::NOTICE_DETAIL_FONT, HUDStyle::NOTICE_DETAIL);
    // Half a button plus half the padding: 165 + 18 = 183. The two buttons then stand 36 apart,
    // either side of the middle.
    const float buttonX = HUDStyle::NOTICE_BUTTON_SIZE.x / 2 + pad / 2;
    PillButton(notice, "ButtonGiveUp", "hud/pill-secondary.svg", "Give Up", {-buttonX, pad},
               [hud] { hud->OnGiveUpPressed(); });
    PillButton(notice, "ButtonKeepPlaying", "hud/pill-primary.svg", "Keep Playing", {buttonX, pad},
               [hud] { hud->OnCloseNoHintsPressed(); });
    notice->SetActive(false);
    return notice;
}

// The "still winnable" read-out: an icon with its word at the right, hidden until there is something to say.
void WinnableReadOut(GameObject* bar, const HUDStyle::Layout& s, GameObject* modeBox, HUDController* hud)
{
    // The style has no orientation flag of its own, so the mode label's place tells the two
    // layouts apart.
    const bool portrait = !s.modeAtLeft;
    const float iconSize = portrait ? HUDStyle::WINNABLE_ICON_PORTRAIT : HUDStyle::WINNABLE_ICON_LANDSCAPE;
    const float font = portrait ? HUDStyle::WINNABLE_FONT_PORTRAIT : HUDStyle::WINNABLE_FONT_LANDSCAPE;
    const float left = portrait ? HUDStyle::WINNABLE_INSET : HUDStyle::MODE_LEFT;
    const float top = portrait ? s.modeTop : HUDStyle::WINNABLE_TOP_LANDSCAPE;
    // The pivot is at the middle of the left edge, so top gives the centre line. In portrait that
    // is the mode label's own line, 38 units down; in landscape it is 74, below the label at 50.
    GameObject* o = Box("Winnable", bar, {0, 1}, {0, 1}, {0, 0.5f}, {left, -top},
                        {HUDStyle::WINNABLE_WIDTH, iconSize});
    auto* indicator = o->AddComponent<WinnableIndicator>();
    GameObject* icon = Box("WinnableIcon", o, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {iconSize, iconSize});
    indicator->icon = Picture(icon, WinnableIndicator::PictureFor(Winnability::Thinking));
    indicator->icon->SetRaycastTarget(false);
    // The text takes what the icon leaves of the 260 units: in portrait it starts at 34 + 10 = 44
    // and is 216 wide.
    const float textLeft = iconSize + HUDStyle::WINNABLE_GAP;
    indicator->label = Label(Box("TextWinnable", o, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {textLeft, 0},
                                 {HUDStyle::WINNABLE_WIDTH - textLeft, font * 1.5f}),
                             "", font, HUDStyle::LABEL, rt::TextAnchor::MiddleLeft);
    // Only landscape stacks the read-out under the mode label, so only there does the indicator
    // get a label to move. In portrait the two share a line and companion is left alone.
    if (!portrait) {
        indicator->companion = modeBox;
        indicator->companionLift = HUDStyle::WINNABLE_MODE_LIFT;
    }
    o->SetActive(false);
    hud->winnableIndicators.push_back(indicator);
}

// Builds the status bar across the top edge. The mode label comes first because the read-out needs
// its object as a possible companion.
GameObject* TopPanel(GameObject* layout, const HUDStyle::Layout& s, HUDController* hud)
{
    GameObject* bar = Box("TopPanel", layout, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, s.topBarHeight});
    Picture(bar, s.topBarPicture)->SetRaycastTarget(false);

    rt::Text* mode = nullptr;
    if (s.modeAtLeft) {
        // Here the label starts at the left inset and takes a third of statusRowWidth, 1260 / 3 =
        // 420. The row itself does not use that width in this layout.
        mode = Label(Box("TextGameMode", bar, {0, 1}, {0, 1}, {0, 0.5f}, {HUDStyle::MODE_LEFT, -s.modeTop},
                         {s.statusRowWidth / 3, s.modeFont * 1.5f}),
                     "", s.modeFont, HUDStyle::MODE, rt::TextAnchor::MiddleLeft);
    } else {
        mode = Label(Box("TextGameMode", bar, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -s.modeTop},
                         {s.statusRowWidth, s.modeFont * 1.5f}),
                     "", s.modeFont, HUDStyle::MODE);
    }
    hud->playModes.push_back(mode);
    WinnableReadOut(bar, s, mode->gameObject, hud);

    GameObject* help = Box("ButtonHelp", bar, {1, 1}, {1, 1}, {1, 0.5f}, {-HUDStyle::HELP_INSET, -s.modeTop},
                           {HUDStyle::HELP_SIZE, HUDStyle::HELP_SIZE});
    MakeButton(help, Picture(help, "hud/help.svg"), [hud] { hud->OnManualPressed(); });

    // In landscape the row spans the bar less 250 on each side, so a bar 1920 units wide leaves
    // 1420 for it. In portrait it is a fixed 1020, centred.
    GameObject* row = s.modeAtLeft
                          ? Box("StatusBar", bar, {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -s.statusRowTop},
                                {-2 * HUDStyle::STATUS_ROW_INSET, HUDStyle::STATUS_ROW_HEIGHT})
                          : Box("StatusBar", bar, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -s.statusRowTop},
                                {s.statusRowWidth, HUDStyle::STATUS_ROW_HEIGHT});
    auto* status = row->AddComponent<StatusBar>();
    // Each cell takes a third of the row through its anchors alone, so the cells follow the row's
    // width without further work: 340 units each in portrait. The text fills its cell, which makes
    // the cell the text's parent.
    auto cell = [&](const char* container, const char* textName, float index) {
        const float third = 1.0f / 3.0f;
        GameObject* c = Box(container, row, {third * index, 0}, {third * (index + 1), 1}, {0.5f, 0.5f}, {0, 0},
                            {0, 0});
        return Label(Box(textName, c, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "", s.statusFont,
                     HUDStyle::TEXT);
    };
    status->moveText = cell("MovesContainer", "TextMoves", 0);
    status->timeText = cell("TimeContainer", "TextTime", 1);
    status->scoreText = cell("ScoreContainer", "TextScore", 2);
    // The containers are reached through the texts because cell() returns only the label. Another
    // object between text and cell would make Parent() return the wrong one.
    status->moveTextContainer = status->moveText->gameObject->Parent();
    status->timeTextContainer = status->timeText->gameObject->Parent();
    status->scoreTextContainer = status->scoreText->gameObject->Parent();
    // Called once the texts and containers are assigned, so that they are there for it to work on.
    status->reset();
    hud->statusBars.push_back(status);
    return bar;
}

// Builds the bottom bar with both of its button sets, the normal one and the solution playback
// one, in the same place. Only the normal set is active at first.
HideBottomPanelAnim* BottomPanel(GameObject* layout, const HUDStyle::Layout& s, HUDController* hud)
{
    const Vector2 size{0, s.bottomPanelHeight};
    // Two empty objects mark the panel's resting places for the animation: flush with the layout's
    // bottom edge, and one panel height lower. The panel itself starts at the opened one.
    GameObject* opened = Box("BottomPanelOpened", layout, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, size);
    GameObject* closed = Box("BottomPanelClosed", layout, {0, 0}, {1, 0}, {0.5f, 0}, {0, -s.bottomPanelHeight}, size);
    GameObject* panel = Box("BottomPanel", layout, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, size);
    Picture(panel, s.bottomBarPicture);

    GameObject* main = Stretch("MainButtons", panel);
    const std::vector<rt::Button*> buttons = ButtonRow(
        main, s,
        {{"ButtonBack", "back", "Menu", [hud] { hud->OnBackToMenuPressed(); }},
         {"ButtonNewGame", "new-game", "New", [hud] { hud->OnNewPressed(); }},
         {"ButtonOptions", "options", "Options", [hud] { hud->OnOptionsPressed(); }},
         {"ButtonSolution", "solution", "Solve", [hud] { hud->OnSolutionPressed(); }},
         {"ButtonHint", "hint", "Hint", [hud] { hud->OnHintsPressed(); }},
         {"ButtonUndo", "undo", "Undo", [hud] { hud->OnUndoPressed(); }}});
    // Six per layout, so the controller's list holds the portrait buttons at 0 to 5 and the
    // landscape ones at 6 to 11, each in the order above.
    for (rt::Button* b : buttons) {
        hud->buttonsAction.push_back(b);
    }
    // Picks the hint button by its place in the list above; reordering that list means changing
    // this index too.
    rt::Button* hint = buttons[4];
    HintBadges(hint, s);

    // Its bottom edge hangs above the panel's top by autoButtonGap. As a child of the main buttons
    // it also disappears with them when they are switched off.
    GameObject* autoButton = Box("ButtonAutoComplete", main, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, s.autoButtonGap},
                                 s.autoButtonSize);
    rt::Image* pill = Picture(autoButton, "hud/auto-pill.svg");
    // Half the height puts the icon's centre as far from the left end as from the top and bottom:
    // 54 in portrait.
    const float inset = s.autoButtonSize.y / 2;
    Picture(Box("Icon", autoButton, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {inset, 0}, {s.autoIconSize, s.autoIconSize}),
            "hud/auto-complete.svg")
        ->SetRaycastTarget(false);
    // Narrowed by inset and moved right by half of it, so the text centres in the space right of
    // the icon's centre. In portrait that is from 54 to 440.
    Label(Box("Label", autoButton, {0, 0}, {1, 1}, {0.5f, 0.5f}, {inset / 2, 0}, {-inset, 0}), "Auto Complete",
          s.autoFont, HUDStyle::TEXT);
    MakeButton(autoButton, pill, [hud] { hud->OnPressAutoComplete(); });
    autoButton->SetActive(false);
    hud->buttonAutoComplete.push_back(autoButton);

    GameObject* solution = Stretch("SolutionButtons", panel);
    const std::vector<rt::Button*> playback = ButtonRow(
        solution, s,
        {{"ButtonPauseSolution", "pause", "Pause", [hud] { hud->OnPauseSolutionPressed(); }},
         {"ButtonPlaySolution", "play", "Play", [hud] { hud->OnPlaySolutionPressed(); }},
         {"ButtonX2Solution", "speed-x2", "2x", [hud] { hud->OnX2SolutionPressed(); }},
         {"ButtonX3Solution", "speed-x3", "3x", [hud] { hud->OnX3SolutionPressed(); }},
         {"ButtonExitSolution", "exit", "Exit", [hud] { hud->OnExitSolutionPressed(); }}});
    // Pause, 1x, 2x and 3x show which of them is in force: a lit frame behind the icon and a gold label.
    for (std::size_t i = 0; i < HUDController::PLAYBACK_STATES; ++i) {
        GameObject* button = playback[i]->gameObject;
        GameObject* mark = Box("Selected", button, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                               {s.buttonWidth - HUDStyle::SELECTED_INSET, s.bottomPanelHeight - HUDStyle::SELECTED_INSET});
        Picture(mark, "hud/speed-selected.svg")->SetRaycastTarget(false);
        // The mark is created after the icon and label, so it has to be moved to the front of the
        // child list to be drawn behind them.
        mark->SetAsFirstSibling();
        mark->SetActive(false);
        hud->playbackMarks.push_back(mark);
        // Depends on IconButton() naming its text object "Label".
        hud->playbackLabels.push_back(button->FindChild("Label")->GetComponent<rt::Text>());
    }
    solution->SetActive(false);

    // Added last, when the panel, both anchors and both button containers exist to be handed over.
    auto* anim = panel->AddComponent<HideBottomPanelAnim>();
    anim->targetPanel = &panel->Transform();
    anim->openedAnchor = opened;
    anim->closedAnchor = closed;
    anim->mainButtonsContainer = main;
    anim->solutionButtonsContainer = solution;
    return anim;
}

// The pieces Build() stores in controller fields that belong to one orientation. Pieces kept in
// lists are pushed by the panel builders instead.
struct LayoutParts {
    GameObject* root;
    GameObject* top;
    HideBottomPanelAnim* panel;
    GameObject* adIcon;
};

// Makes one complete orientation under its own root, so that the whole of it can be switched on or
// off as one object.
LayoutParts BuildLayout(const char* name, GameObject* hudObject, const HUDStyle::Layout& s, HUDController* hud)
{
    LayoutParts parts{};
    parts.root = Stretch(name, hudObject);
    // Clear of the screen's cut-outs, and of the banner ad along the bottom edge.
    auto* safeArea = parts.root->AddComponent<AdjustRectTransformForSafeArea>();
    safeArea->adjustForBannerAd = true;
    // The same height for all three size classes, so the room kept does not depend on the kind of
    // device.
    safeArea->bannerHeightMobile = HUDStyle::BANNER_ROOM;
    safeArea->bannerHeightLarge2 = HUDStyle::BANNER_ROOM;
    safeArea->bannerHeightTable = HUDStyle::BANNER_ROOM;
    parts.top = TopPanel(parts.root, s, hud);
    hud->noHintsDetected.push_back(NoHintsNotice(parts.root, s, hud));
    parts.panel = BottomPanel(parts.root, s, hud);
    // Must follow BottomPanel(), which creates the badge. Searching from this layout's root finds
    // its own badge and not the one of the same name in the other layout.
    parts.adIcon = parts.root->FindDescendant(HintScript::AD_ICON_NAME);
    return parts;
}

// The difficulty row of the new-game menu; placed by the controller each time the menu opens.
DifficultyPicker* DifficultyRow(GameObject* menu, HUDController* hud)
{
    // The 156 units are used up exactly: caption from 0 to 44, choices from 48 to 112, and the
    // deal's line over the last 44.
    GameObject* row = Box("DifficultyPicker", menu, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0},
                          {-HUDStyle::MENU_PADDING * 2, HUDStyle::PICKER_HEIGHT});
    auto* picker = row->AddComponent<DifficultyPicker>();
    GameObject* line = Box("DifficultyCaption", row, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0},
                           {-HUDStyle::MENU_SPACING * 2, HUDStyle::PICKER_CAPTION_HEIGHT});
    picker->caption = Label(Stretch("DifficultyChosen", line), "", HUDStyle::PICKER_CAPTION_FONT, HUDStyle::TEXT,
                            rt::TextAnchor::MiddleLeft);
    GameObject* dealLine = Box("DifficultyOfDeal", row, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0},
                               {-HUDStyle::MENU_SPACING * 2, HUDStyle::PICKER_CAPTION_HEIGHT});
    picker->currentDeal = Label(Stretch("DifficultyThisDeal", dealLine), "", HUDStyle::PICKER_DEAL_FONT, HUDStyle::MODE,
                                rt::TextAnchor::MiddleLeft);
    const float width = HUDStyle::MENU_WIDTH - HUDStyle::MENU_PADDING * 2;
    // Spreads what the choices leave over the gaps between them, one fewer than there are choices.
    // With five levels that is (524 - 6 * 80) / 5 = 8.8.
    const float gap = (width - HUDStyle::PICKER_CHOICE_SIZE.x * (DifficultyText::LEVELS + 1)) / DifficultyText::LEVELS;
    for (int level = 0; level <= DifficultyText::LEVELS; ++level) {
        // The first choice touches the row's left end and the last its right end: with five levels
        // the centres run from -222 to 222 in steps of 88.8.
        const float x = -width / 2 + HUDStyle::PICKER_CHOICE_SIZE.x / 2 +
                        static_cast<float>(level) * (HUDStyle::PICKER_CHOICE_SIZE.x + gap);
        GameObject* choice = Box(DifficultyPicker::ChoiceName(level), row, {0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                                 {x, -HUDStyle::PICKER_CHOICES_TOP}, HUDStyle::PICKER_CHOICE_SIZE);
        rt::Image* picture = Picture(choice, DifficultyPicker::CHOICE_PICTURE);
        rt::Text* label = Label(Stretch("Label", choice), level == 0 ? "Any" : std::to_string(level),
                                HUDStyle::PICKER_CHOICE_FONT, HUDStyle::TEXT);
        // Level is captured by value, so each button keeps its own number after the loop. Level 0
        // is the "Any" choice.
        MakeButton(choice, picture, [picker, level] { picker->Choose(level); });
        // Pushed in level order, so the index in both lists is the level.
        picker->choicePictures.push_back(picture);
        picker->choiceLabels.push_back(label);
    }
    picker->onChosen = [hud](int level) { hud->OnDifficultyChosen(level); };
    row->SetActive(false);
    return picker;
}

GameObject* NewGameMenu(GameObject* canvas, HUDController* hud)
{
    // Padding at both ends, the entries, and one gap fewer than entries: 36 + 500 + 32 = 568.
    const float height = HUDStyle::MENU_PADDING * 2 + HUDStyle::MENU_ENTRY_HEIGHT * MENU_ENTRIES +
                         HUDStyle::MENU_SPACING * (MENU_ENTRIES - 1);
    GameObject* menu =
        Box("NewGameMenu", canvas, {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 0}, {HUDStyle::MENU_WIDTH, height});
    Picture(menu, "hud/menu-panel.svg");
    // The pivot is the panel's lower left corner, so this lines its left edge up with the left end
    // of the button row, at -510. One value serves both orientations because their slots are
    // equally wide.
    menu->Transform().SetAnchoredPosition({-HUDStyle::buttonRowWidth() / 2, 0});
    // Panel height plus a gap for each orientation, 232 and 168, handed to the controller; the
    // menu itself is left at height 0 here.
    hud->menuHeightPortrait = HUDStyle::PORTRAIT.bottomPanelHeight + HUDStyle::PORTRAIT.menuGap;
    hud->menuHeightLandscape = HUDStyle::LANDSCAPE.bottomPanelHeight + HUDStyle::LANDSCAPE.menuGap;
    auto* window = menu->AddComponent<PopUpWindow>();
    for (int i = 0; i < MENU_ENTRIES; ++i) {
        // The tops fall at 18, 126, 234, 342 and 450. The last entry ends at 550, which leaves the
        // same 18 at the bottom as at the top.
        const float top = HUDStyle::MENU_PADDING + static_cast<float>(i) * (HUDStyle::MENU_ENTRY_HEIGHT + HUDStyle::MENU_SPACING);
        GameObject* entry = Box("MenuEntry" + std::to_string(i + 1), menu, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top},
                                {-HUDStyle::MENU_PADDING * 2, HUDStyle::MENU_ENTRY_HEIGHT});
        Picture(entry, "hud/menu-entry.svg");
        Label(Stretch("Label", entry), "", HUDStyle::MENU_FONT, HUDStyle::TEXT);
        // Entries get no action or text here, unlike the other buttons. They are pushed from top
        // to bottom, so the index in the window is the place in the menu.
        window->popUpButtons.push_back(entry->AddComponent<PopUpButton>());
    }
    hud->difficultyPicker = DifficultyRow(menu, hud);
    // Hidden only after its entries have been added, so that the call covers a complete menu.
    window->hide();
    hud->popUpWindow = window;
    return menu;
}

// An invisible button over the parent, except for a strip of the given height along the bottom.
// Raising only the lower left offset keeps the other three edges stretched, so it fits any screen
// size; 0 covers everything.
GameObject* Catcher(const char* name, GameObject* parent, float bottom, std::function<void()> onTap)
{
    GameObject* o = Stretch(name, parent);
    o->Transform().SetOffsetMin({0, bottom});
    MakeButton(o, HitArea(o), std::move(onTap));
    return o;
}

} // namespace

// Returns the canvas, the root of all that was built. The controller sits one level down, on the
// object named HUD_NAME.
GameObject* HUDTemplate::Build(GameObject* parent)
{
    GameObject* canvas = GameObject::Create(CANVAS_NAME, parent);
    canvas->AddComponent<rt::Canvas>()->SetSortingOrder(HUDStyle::CANVAS_SORTING_ORDER);
    auto* scaler = canvas->AddComponent<rt::CanvasScaler>();
    scaler->SetUiScaleMode(rt::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(HUDStyle::REFERENCE_RESOLUTION);

    GameObject* hudObject = Stretch(HUD_NAME, canvas);
    // Comes before the layouts because they fill its lists and capture its pointer.
    auto* hud = hudObject->AddComponent<HUDController>();

    // Portrait has to be built first to keep its items at the front of the controller's lists.
    const LayoutParts portrait = BuildLayout("PortraitLayout", hudObject, HUDStyle::PORTRAIT, hud);
    const LayoutParts landscape = BuildLayout("LandscapeLayout", hudObject, HUDStyle::LANDSCAPE, hud);
    hud->portraitLayout = portrait.root;
    hud->landSpaceLayout = landscape.root;
    hud->topPanelPortrait = portrait.top;
    hud->bottomPanel = portrait.panel;
    hud->bottomPanelLandscape = landscape.panel;
    hud->hintAdsIconPort = portrait.adIcon;
    hud->hintAdsIconLand = landscape.adIcon;

    // The partial catcher leaves the bottom panel free, so the playback controls stay usable under it.
    const auto trigger = [hud] { hud->triggerClick(); };
    // An empty parent for the two partial catchers. The controller gets the parent and the
    // orientation switch gets the children, so being in use and fitting the orientation are
    // separate states: a catcher takes taps only when both are on.
    GameObject* less = Stretch("TriggerLess", canvas);
    // Above the banner's room too: the bottom panel sits on it.
    GameObject* lessPortrait =
        Catcher("TriggerLessPortrait", less, HUDStyle::PORTRAIT.bottomPanelHeight + HUDStyle::BANNER_ROOM, trigger);
    GameObject* lessLandscape =
        Catcher("TriggerLessLandscape", less, HUDStyle::LANDSCAPE.bottomPanelHeight + HUDStyle::BANNER_ROOM, trigger);
    less->SetActive(false);
    // The same in both orientations, so it is in neither of the lists given to the orientation
    // switch below.
    GameObject* full = Catcher("TriggerFull", canvas, 0, trigger);
    full->SetActive(false);
    hud->triggerLess = less;
    hud->triggerFull = full;

    // Under the open menu and over the table: a tap beside the menu only closes it. The bottom panel stays free,
    // where every other button closes the menu and does its own work.
    const auto outside = [hud] { hud->OnOutsideMenuPressed(); };
    GameObject* closer = Stretch("NewGameMenuCloser", canvas);
    GameObject* closerPortrait =
        Catcher("NewGameMenuCloserPortrait", closer, HUDStyle::PORTRAIT.bottomPanelHeight, outside);
    GameObject* closerLandscape =
        Catcher("NewGameMenuCloserLandscape", closer, HUDStyle::LANDSCAPE.bottomPanelHeight, outside);
    closer->SetActive(false);
    hud->menuCloser = closer;
    // Added after the closer, so the menu lies above it and its entries get their taps first.
    NewGameMenu(canvas, hud);

    auto* smart = canvas->AddComponent<SmartOrientation::SmartOrientationHUD>();
    // Anything built separately for one orientation must be listed here, or it would stay active
    // in the other one as well.
    smart->portraitOnlyObjects = {portrait.root, lessPortrait, closerPortrait};
    smart->landscapeOnlyObjects = {landscape.root, lessLandscape, closerLandscape};
    hud->smartOrientationHUD = smart;
    return canvas;
}
