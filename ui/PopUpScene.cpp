/*
 * Builds the object trees of the pop-up windows in code and hands their texts, button rows and
 * effects to the screen components on them. Build makes the canvas and the manager's object first,
 * then hangs the touch shield, the holder and the windows under it and stores them in the manager
 * and its animator. The rules window and the message dialog are wrapped as prefabs instead, and
 * FillResources puts these in the resources container. Positions are centre to centre with y
 * upwards, so the layout sums work from half a panel's size.
 */
#include "ui/PopUpScene.h"

#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/GameObject.h"
#include "runtime/HorizontalLayoutGroup.h"
#include "runtime/Image.h"
#include "runtime/Ref.h"
#include "runtime/Sprite.h"
#include "runtime/Text.h"
#include "ui/BackScreen.h"
#include "ui/DialogButton.h"
#include "ui/DialogWindowScreen.h"
#include "ui/DialogWindowsBase.h"
#include "ui/DialogWindowsBuilder.h"
#include "ui/EffectPlayer.h"
#include "ui/PanelFit.h"
#include "ui/PopUpAnimator.h"
#include "ui/PopUpManager.h"
#include "ui/ResourcesContainer.h"
#include "ui/ResultWindowScreen.h"
#include "ui/ScreenFrame.h"
#include "ui/ScrollWindowScreen.h"
#include "ui/SettingsScreenBuilder.h"
#include "ui/ManualScreenBuilder.h"
#include "ui/ThemePanel.h"
#include "ui/ThemeScreenBuilder.h"
#include "ui/BackToHelpScreenBuilder.h"
#include "ui/WinWindowsScreen.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"
#include "ui/WindowSettings.h"

#include <array>
#include <string_view>
#include <memory>
#include <vector>

using L = WindowLook;

// Order matters: in landscape the first RULES_LEFT_SECTIONS entries go in the left column and the
// rest in the right. Separate words with spaces only, since WrappedLines does not count a newline
// as a break. The layout callback keeps string views of the bodies, which stay valid because they
// point at string literals.
const PopUpScene::RuleSection PopUpScene::RULES[5] = {
    {"GOAL", "Build all four suits up on the foundations, each from Ace to King."},
    {"THE COLUMNS",
     "Stack cards down in alternating colours, such as a red seven on a black eight. A face-up run moves together. "
     "Only a King, or a run headed by a King, may fill an empty column. A face-down card turns over once it is "
     "uncovered."},
    {"THE STOCK",
     "Tap the stock to turn cards onto the waste: one at a time in Draw 1, three in Draw 3. The top waste card is "
     "ready to play. Tap the empty stock to turn the waste back over."},
    {"SCORING",
     "Standard: 10 points when a card first reaches a foundation, 5 when it first lands on a column, minus 2 every "
     "ten seconds, and a bonus for a quick win. Vegas: 5 points a foundation card, and the waste turns over only "
     "twice. Cumulative Vegas keeps your total from game to game and never turns the waste over."},
    {"HANDY", "Tap a card to send it where it fits best, or drag it. Undo takes a move back; Hint shows a useful move."},
};

namespace {

// Lines of a greedy word wrap at `perLine` characters: close to what the font's wrapping makes of the text.
int WrappedLines(std::string_view text, int perLine) {
    // An empty text still counts as one line. With perLine 7, "one two three" gives 2: "two"
    // brings the first line to exactly 7 and fits, "three" would need 13 and opens a second line.
    int lines = 1;
    int used = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const int word = static_cast<int>(end - start);
        // The 1 is the space before the word. On a fresh line the test is skipped, so a word
        // longer than perLine counts as one line, with no empty line before it.
        if (used > 0 && used + 1 + word > perLine) {
            ++lines;
            used = word;
        } else {
            used += (used > 0 ? 1 : 0) + word;
        }
        start = end + 1;
    }
    return lines;
}

// The back icon's click handler. It looks the manager up at the click, so it keeps no pointer to
// it, and does nothing when there is none.
void ClosePopUp() {
    if (PopUpManager* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}

// Pass false for `fit` where another component scales the panel, so that PanelFit does not work
// against it.
rt::GameObject* Panel(const std::string& name, rt::GameObject* window, const char* picture, rt::Vector2 size,
                      bool fit = true) {
    rt::GameObject* panel = WindowParts::Picture(name, window, picture, size)->gameObject;
    if (fit) {
        panel->AddComponent<PanelFit>()->margin = L::PANEL_MARGIN;
    }
    return panel;
}

// Reads the panel's size, so that must be set first. Room for an icon is taken off both sides,
// which keeps the text centred on the panel. With a panel 1000 high and a header of 120, the label
// is 100 high and centred at y 440.
rt::Text* Title(const std::string& name, rt::GameObject* panel, const std::string& text, float header) {
    const rt::Vector2 size = panel->Transform().SizeDelta();
    return WindowParts::Label(name, panel, text, L::TITLE_SIZE, L::TITLE_COLOR,
                              {size.x - 2 * (L::ICON_INSET + L::ICON_SIZE.x), header - 20}, {0, size.y / 2 - header / 2},
                              rt::TextAnchor::MiddleCenter, rt::Font::Bold());
}

rt::GameObject* DialogWindow(rt::GameObject* parent) {
    rt::GameObject* window = WindowParts::Window("DialogScreen", parent);
    rt::GameObject* panel = Panel("DialogPanel", window, L::DIALOG_PICTURE, L::DIALOG_PANEL);
    auto* screen = panel->AddComponent<DialogWindowScreen>();
    screen->headText = Title("DialogTitle", panel, "", L::HEADER_HEIGHT);
    // The message fills the space between header and button row. The 50 is the offset ButtonRow
    // gets below; change both together. With a panel 800 high, a header of 100 and a row of 120,
    // it runs from 300 down to -230, so it is 530 high and centred at 35.
    const float bodyTop = L::DIALOG_PANEL.y / 2 - L::HEADER_HEIGHT;
    const float bodyBottom = -L::DIALOG_PANEL.y / 2 + 50 + L::BUTTON_ROW_HEIGHT;
    screen->infoText = WindowParts::Label("DialogMessage", panel, "", L::BODY_SIZE, L::BODY_COLOR,
                                          {L::DIALOG_PANEL.x - 2 * L::PANEL_MARGIN, bodyTop - bodyBottom},
                                          {0, (bodyTop + bodyBottom) / 2});
    screen->buttonPref = WindowParts::ResultButtonPrefab();
    screen->buttonsRT = WindowParts::ButtonRow("DialogButtons", panel, 50);
    return window;
}

rt::GameObject* ResultWindow(rt::GameObject* parent) {
    rt::GameObject* window = WindowParts::Window("WinNormalScreen", parent);
    // Scaled by its own screen for the orientation, so no fitting here.
    rt::GameObject* panel = Panel("ResultPanel", window, L::RESULT_PICTURE, L::RESULT_PANEL, false);
    auto* screen = panel->AddComponent<ResultWindowScreen>();
    Title("ResultTitle", panel, "RESULTS", L::RESULT_HEADER_HEIGHT);
    const std::array<const char*, 3> captions = {"SCORE", "TIME", "MOVES"};
    // Addresses of the screen's fields in the order of `captions`, so the loop can fill them by
    // index; keep the three arrays in step.
    const std::array<rt::Text**, 3> current = {&screen->currentScoreText, &screen->currentTimeText,
                                               &screen->currentMovesText};
    const std::array<rt::Text**, 3> best = {&screen->bestScoreText, &screen->bestTimeText, &screen->bestMovesText};
    // Row centres come out at 285, 105 and -75; the difficulty row below takes the next step,
    // -255.
    constexpr float firstRowY = 285;
    constexpr float rowStep = 180;
    const float half = L::RESULT_ROW.x / 2;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const std::string name = captions[i];
        rt::GameObject* row =
            WindowParts::Picture("ResultRow " + name, panel, L::ROW_PICTURE, L::RESULT_ROW,
                                 {0, firstRowY - rowStep * static_cast<float>(i)})->gameObject;
        row->GetComponent<rt::Image>()->SetRaycastTarget(false);
        // Both columns keep 40 from the row's edges: 340 wide around -half + 210 starts at -half +
        // 40, and 300 wide around half - 190 ends at half - 40.
        WindowParts::Label("Caption", row, captions[i], L::CAPTION_SIZE, L::SOFT_COLOR, {340, 50}, {-half + 210, 38},
                           rt::TextAnchor::MiddleLeft);
        *current[i] = WindowParts::Label("Current", row, "0", L::VALUE_SIZE, L::BODY_COLOR, {340, 70}, {-half + 210, -18},
                                         rt::TextAnchor::MiddleLeft, rt::Font::Bold());
        WindowParts::Label("BestCaption", row, "BEST", L::CAPTION_SIZE, L::SOFT_COLOR, {300, 50}, {half - 190, 38},
                           rt::TextAnchor::MiddleRight);
        *best[i] = WindowParts::Label("Best", row, "0", L::VALUE_SIZE, L::TITLE_COLOR, {300, 70}, {half - 190, -18},
                                      rt::TextAnchor::MiddleRight, rt::Font::Bold());
    }
    rt::GameObject* difficulty =
        WindowParts::Picture("ResultRow DIFFICULTY", panel, L::ROW_PICTURE, L::RESULT_ROW,
                             {0, firstRowY - rowStep * static_cast<float>(captions.size())})->gameObject;
    difficulty->GetComponent<rt::Image>()->SetRaycastTarget(false);
    WindowParts::Label("Caption", difficulty, "DIFFICULTY", L::CAPTION_SIZE, L::SOFT_COLOR, {340, 50}, {-half + 210, 38},
                       rt::TextAnchor::MiddleLeft);
    // Starts where the other rows' values start, with room for the longest name and its stars.
    screen->difficultyText = WindowParts::Label("Current", difficulty, "", L::VALUE_SIZE, L::TITLE_COLOR,
                                                {2 * (half - 40), 70}, {0, -18}, rt::TextAnchor::MiddleLeft,
                                                rt::Font::Bold());
    difficulty->SetActive(false);
    screen->difficultyRow = difficulty;
    rt::GameObject* effect = EffectPlayer::MakeConfetti("HighScoreEffect", panel, 1.0f);
    // Under the difficulty row, above the buttons.
    effect->Transform().SetAnchoredPosition({0, -400});
    // A child of the effect, so it shows, hides and moves with the confetti.
    WindowParts::Label("HighScoreLabel", effect, "NEW BEST TIME!", L::TITLE_SIZE, L::TITLE_COLOR, {L::RESULT_ROW.x, 90},
                       {}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    screen->eff_HighScrore = effect;
    screen->buttonPref = WindowParts::ResultButtonPrefab();
    screen->buttonsRT = WindowParts::ButtonRow("ResultButtons", panel, 60);
    return window;
}

rt::GameObject* ScrollWindow(rt::GameObject* parent) {
    rt::GameObject* window = WindowParts::Window("WinDailyScreen", parent);
    rt::GameObject* panel = Panel("ScrollPanel", window, L::SCROLL_PICTURE, L::SCROLL_PANEL);
    auto* screen = panel->AddComponent<ScrollWindowScreen>();
    screen->mainWindowRT = panel;
    // Badge and caption share one parent so they can be shown together; it starts hidden. At 480
    // high around y 230 it spans -10 to 470, clear of the date label, whose top is at -70. Offsets
    // inside it are relative: the caption's -160 lies at 70 on the panel.
    rt::GameObject* logo = rt::GameObject::Create("WinLogo", panel);
    logo->Transform().SetSizeDelta({L::SCROLL_PANEL.x, 480});
    logo->Transform().SetAnchoredPosition({0, 230});
    WindowParts::Picture("WinBadge", logo, L::WIN_BADGE_PICTURE, L::WIN_BADGE, {0, 60})->SetRaycastTarget(false);
    WindowParts::Label("WinCaption", logo, "CHALLENGE COMPLETE", L::BODY_SIZE, L::SOFT_COLOR, {L::SCROLL_PANEL.x - 80, 70},
                       {0, -160}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    logo->SetActive(false);
    screen->winLogoObj = logo;
    screen->dateText = WindowParts::Label("DailyDate", panel, "", 84, L::TITLE_COLOR, {L::SCROLL_PANEL.x - 80, 120},
                                          {0, -130}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    screen->difficultyText = WindowParts::Label("DailyDifficulty", panel, "", L::VALUE_SIZE, L::SOFT_COLOR,
                                                {L::SCROLL_PANEL.x - 80, 80}, {0, -250}, rt::TextAnchor::MiddleCenter,
                                                rt::Font::Bold());
    screen->buttonPref = WindowParts::ResultButtonPrefab();
    screen->buttonsRT = WindowParts::ButtonRow("ScrollButtons", panel, 70);
    return window;
}

// The screen component is on the window itself here. Badge and title are under the object with
// PanelFit, while the confetti hangs directly from the window and is outside that fitting.
rt::GameObject* WinEffectWindow(rt::GameObject* parent) {
    rt::GameObject* window = WindowParts::Window("WinEffectScreen", parent);
    auto* screen = window->AddComponent<WinWindowsScreen>();
    rt::GameObject* centre = rt::GameObject::Create("WinCentre", window);
    centre->Transform().SetSizeDelta({900, 700});
    centre->AddComponent<PanelFit>()->margin = L::PANEL_MARGIN;
    WindowParts::Picture("WinBadge", centre, L::WIN_BADGE_PICTURE, {L::WIN_BADGE.x * 1.3f, L::WIN_BADGE.y * 1.3f},
                         {0, 90})->SetRaycastTarget(false);
    WindowParts::Label("WinTitle", centre, "WELL PLAYED!", 96, L::TITLE_COLOR, {900, 140}, {0, -250},
                       rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    rt::GameObject* effect = EffectPlayer::MakeConfetti("WinEffect", window, 1.4f);
    effect->Transform().SetAnchoredPosition({0, -200});
    screen->winEffect = effect;
    return window;
}

} // namespace

rt::Prefab PopUpScene::RulePrefab() {
    return rt::Prefab([](rt::GameObject* parent) {
        rt::GameObject* window = WindowParts::Window("RuleScreen", parent);
        rt::GameObject* panel = WindowParts::Picture("RulePanel", window, L::RULES_PICTURE, L::RULES_PANEL)->gameObject;
        rt::Text* title = Title("RuleTitle", panel, RULES_TITLE, L::HEADER_HEIGHT);
        struct Section {
            rt::Text* heading;
            rt::Text* body;
            std::string_view text;
        };
        // Sizes and positions are left empty because `onShapeChanged` sets them; the text is kept
        // beside its labels so that it can be measured there.
        std::vector<Section> sections;
        for (const RuleSection& section : RULES) {
            sections.push_back(
                {WindowParts::Label(std::string("RuleHeading ") + section.heading, panel, section.heading,
                                    L::RULES_HEADING_SIZE, L::TITLE_COLOR, {}, {}, rt::TextAnchor::MiddleLeft,
                                    rt::Font::Bold()),
                 WindowParts::Label("RuleText", panel, section.body, L::RULES_SIZE, L::BODY_COLOR, {}, {},
                                    rt::TextAnchor::UpperLeft),
                 section.body});
        }
        rt::GameObject* back = WindowParts::CornerIcon("RuleScreen Back", panel, L::BACK_PICTURE, true, ClosePopUp);

        // Portrait stacks the sections in one column; landscape takes the wide panel and puts them in two
        // columns at the same font size, instead of shrinking the tall panel to the screen's height.
        auto* frame = panel->AddComponent<ScreenFrame>();
        frame->portraitSize = L::RULES_PANEL;
        frame->landscapeSize = L::RULES_WIDE_PANEL;
        frame->portraitPicture = rt::Sprite::FromAsset(L::RULES_PICTURE, L::RULES_PANEL);
        frame->landscapePicture = rt::Sprite::FromAsset(L::RULES_WIDE_PICTURE, L::RULES_WIDE_PANEL);
        frame->margin = L::PANEL_MARGIN;
        rt::Ref<rt::GameObject> icon = back;
        // Lays the window out anew for the given shape. It sets absolute values and builds on no
        // earlier ones, so repeated calls give the same result. The sections are captured by copy,
        // since the local vector is gone once the builder returns.
        frame->onShapeChanged = [title, sections, icon](bool portrait) {
            const rt::Vector2 size = portrait ? L::RULES_PANEL : L::RULES_WIDE_PANEL;
            const int columns = portrait ? 1 : 2;
            title->gameObject->Transform().SetSizeDelta(
                {size.x - 2 * (L::ICON_INSET + L::ICON_SIZE.x), L::HEADER_HEIGHT - 20});
            title->gameObject->Transform().SetAnchoredPosition({0, size.y / 2 - L::HEADER_HEIGHT / 2});
            if (icon) {
                icon->Transform().SetAnchoredPosition({-(size.x / 2 - L::ICON_INSET - L::ICON_SIZE.x / 2),
                                                       size.y / 2 - L::ICON_INSET - L::ICON_SIZE.y / 2});
            }
            // Sections stacked from the top of each column, each body as tall as its text needs.
            const float inner = size.x - 2 * L::RULES_INSET;
            // One column has no gap, two have one. With an inner width of 1000 and a gap of 100,
            // landscape columns are 450 wide with centres at -275 and 275; in portrait the single
            // column is 1000 wide around 0.
            const float width = (inner - static_cast<float>(columns - 1) * L::RULES_COLUMN_GAP) / columns;
            // RULES_CHARS_PER_LINE belongs to the full portrait column, so it is scaled by this
            // column's share of that width. The cast rounds down, which errs towards more lines
            // and so towards spare height rather than overlapping text.
            const int perLine = static_cast<int>(static_cast<float>(L::RULES_CHARS_PER_LINE) * width /
                                                 (L::RULES_PANEL.x - 2 * L::RULES_INSET));
            const float top = size.y / 2 - L::HEADER_HEIGHT - L::RULES_GAP;
            float y = top;
            for (std::size_t i = 0; i < sections.size(); ++i) {
                const int column = portrait || i < L::RULES_LEFT_SECTIONS ? 0 : 1;
                // Without this the right column would begin below the last section on the left.
                if (!portrait && i == L::RULES_LEFT_SECTIONS) {
                    y = top;
                }
                const float x = -inner / 2 + width / 2 + static_cast<float>(column) * (width + L::RULES_COLUMN_GAP);
                sections[i].heading->gameObject->Transform().SetSizeDelta({width, L::RULES_LINE});
                // `y` is the top edge of the next item, while positions are centres, hence the
                // half height. No gap follows a heading, so it stays attached to its body.
                sections[i].heading->gameObject->Transform().SetAnchoredPosition({x, y - L::RULES_LINE / 2});
                y -= L::RULES_LINE;
                // An estimate, as the label is not asked. A longer text pushes the later sections
                // of its column down while the panel keeps its size, so check both shapes after
                // changing the rules.
                const float height = static_cast<float>(WrappedLines(sections[i].text, perLine)) * L::RULES_BODY_LINE;
                sections[i].body->gameObject->Transform().SetSizeDelta({width, height});
                sections[i].body->gameObject->Transform().SetAnchoredPosition({x, y - height / 2});
                y -= height + L::RULES_GAP;
            }
        };
        return window;
    });
}

rt::Prefab PopUpScene::MessageDialogPrefab() {
    return rt::Prefab([](rt::GameObject* parent) {
        rt::GameObject* root = rt::GameObject::Create("MessageDialog", parent);
        // A root object needs its own canvas and scaler to be drawn; under a parent it relies on
        // the canvas above.
        if (parent == nullptr) {
            root->AddComponent<rt::Canvas>()->SetSortingOrder(L::MESSAGE_SORTING_ORDER);
            auto* scaler = root->AddComponent<rt::CanvasScaler>();
            scaler->SetReferenceResolution(L::REFERENCE_RESOLUTION);
            scaler->SetMatchWidthOrHeight(L::MATCH_WIDTH_OR_HEIGHT);
        } else {
            root->Transform().SetAnchors({0, 0}, {1, 1});
            root->Transform().SetSizeDelta({0, 0});
        }
        auto* builder = root->AddComponent<DialogWindowsBuilder>();
        auto* base = root->AddComponent<DialogWindowsBase>();
        builder->dialogBase = base;
        rt::GameObject* container = WindowParts::Window("MessageDialogContainer", root);
        base->container = container;
        rt::GameObject* panel = Panel("MessagePanel", container, L::MESSAGE_PICTURE, L::MESSAGE_PANEL);
        // The lower bound is the sum used in DialogWindow; with no header, the upper one is just
        // 50 below the panel's edge. With a panel 600 high and a row of 120 the text runs from 250
        // down to -130, 380 high around 60.
        const float bodyBottom = -L::MESSAGE_PANEL.y / 2 + 50 + L::BUTTON_ROW_HEIGHT;
        const float bodyTop = L::MESSAGE_PANEL.y / 2 - 50;
        base->message = WindowParts::Label("MessageText", panel, "", L::BODY_SIZE, L::BODY_COLOR,
                                           {L::MESSAGE_PANEL.x - 2 * L::PANEL_MARGIN, bodyTop - bodyBottom},
                                           {0, (bodyTop + bodyBottom) / 2});
        rt::GameObject* row = WindowParts::ButtonRow("MessageButtons", panel, 50);
        row->GetComponent<rt::HorizontalLayoutGroup>()->spacing = L::MESSAGE_BUTTON_SPACING;
        // The order fixes each button's index in `dialogButtons`: the first wears skin 2, the
        // second skin 0, the third skin 1.
        const std::array<const char*, 3> skins = {L::BUTTON_SKIN_2, L::BUTTON_SKIN_0, L::BUTTON_SKIN_1};
        for (std::size_t i = 0; i < skins.size(); ++i) {
            rt::Image* face = WindowParts::Picture("MessageButton" + std::to_string(i + 1), row, skins[i], L::BUTTON_SIZE);
            auto* button = face->gameObject->AddComponent<DialogButton>();
            button->title = WindowParts::ButtonLabel(face->gameObject);
            base->dialogButtons.emplace_back(button);
            face->gameObject->SetActive(false);
        }
        return root;
    });
}

// Overwrites these slots of the container. Run it before a window or dialog is made from them:
// ResourcesContainer::WindowSettings throws while its slot is empty. The settings are completed
// before they are moved in, so RulePref is already there for a reader.
void PopUpScene::FillResources(ResourcesContainer& container) {
    container.refDialog = MessageDialogPrefab();
    container.refPanel = ThemePanel::Prefab();
    auto settings = std::make_shared<WindowSettings>();
    settings->RulePref = RulePrefab();
    container.refWindowSettings = std::move(settings);
}

rt::GameObject* PopUpScene::Build(rt::GameObject* parent) {
    rt::GameObject* canvas = nullptr;
    if (parent == nullptr) {
        canvas = rt::GameObject::Create(CANVAS_NAME);
        canvas->AddComponent<rt::Canvas>()->SetSortingOrder(L::CANVAS_SORTING_ORDER);
        auto* scaler = canvas->AddComponent<rt::CanvasScaler>();
        scaler->SetReferenceResolution(L::REFERENCE_RESOLUTION);
        scaler->SetMatchWidthOrHeight(L::MATCH_WIDTH_OR_HEIGHT);
    } else {
        canvas = WindowParts::Stretched(CANVAS_NAME, parent);
    }
    // The name is how PopUpManager is found, so the manager has to sit on this very object.
    rt::GameObject* root = WindowParts::Stretched(PopUpManager::OBJECT_NAME, canvas);
    auto* manager = root->AddComponent<PopUpManager>();
    manager->animator = root->AddComponent<PopUpAnimator>();
    root->AddComponent<BackScreen>();
    // Under the holder, so a sliding window still takes its own touches.
    rt::GameObject* shield = WindowParts::Stretched(TOUCH_SHIELD_NAME, root);
    // The image is invisible but gives touches something to hit. It starts inactive and is handed
    // to the animator.
    shield->AddComponent<rt::Image>()->SetColor(rt::Color::Clear());
    shield->SetActive(false);
    manager->animator->touchShield = shield;
    // Created after the shield, because later siblings lie above earlier ones.
    manager->holder = WindowParts::Stretched(HOLDER_NAME, root);
    manager->settingScreen = SettingsScreenBuilder::Build(root);
    manager->cardBackScreen = ThemeScreenBuilder::BuildCardBack(root);
    manager->cardFaceScreen = ThemeScreenBuilder::BuildCardFace(root);
    manager->playBackGroundScreen = ThemeScreenBuilder::BuildPlayBackground(root);
    manager->dialogScreen = DialogWindow(root);
    manager->winEffectScreen = WinEffectWindow(root);
    manager->winNormalScreen = ResultWindow(root);
    manager->winDailyScreen = ScrollWindow(root);
    manager->manualScreen = ManualScreenBuilder::Build(root);
    manager->helpScreen = BackToHelpScreenBuilder::Build(root);
    return canvas;
}
