/*
 * Builds the consent panel in code and reports the player's answer once. Open lays out the texts,
 * a switch for each row and the three buttons; each button leads to Finish, which works out the
 * answer, removes the canvas and calls back. The canvas name ties it together: IsOpen, Canvas and
 * Finish all find the layer by it.
 */
#include "ui/ConsentScreen.h"

#include "runtime/Button.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"
#include "ui/ConsentLook.h"
#include "ui/ConsentSwitch.h"
#include "ui/PanelFit.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

namespace {

using C = ConsentLook;
using L = WindowLook;

rt::GameObject* Canvas() {
    // An earlier layer is destroyed at once, so the lookups by name cannot meet two of them.
    if (rt::GameObject* old = rt::GameObject::Find(ConsentScreen::CANVAS_NAME))
        rt::GameObject::DestroyImmediate(old);
    return WindowParts::KeptCanvas(ConsentScreen::CANVAS_NAME, ConsentScreen::SORTING_ORDER);
}

void AddButton(rt::GameObject* row, const std::string& label, int skin, std::function<void()> click) {
    WindowParts::ResultButton("Consent " + label, row, {label, skin, std::move(click)});
}

} // namespace

bool ConsentScreen::IsOpen() {
    return rt::GameObject::Find(CANVAS_NAME) != nullptr;
}

ConsentScreen* ConsentScreen::Open(const std::vector<ConsentScreenRow>& rows,
                                   std::function<void(const Answer&)> onAnswer,
                                   std::function<void()> onPrivacyPolicy) {
    rt::GameObject* canvas = Canvas();
    rt::GameObject* window = WindowParts::Window(WINDOW_NAME, canvas);
    rt::GameObject* panel = WindowParts::Picture("ConsentPanel", window, C::PANEL_PICTURE, C::PANEL)->gameObject;
    panel->AddComponent<PanelFit>()->margin = L::PANEL_MARGIN;
    auto* screen = panel->AddComponent<ConsentScreen>();
    // The screen keeps its own copy, so the caller's list need not outlive this call.
    screen->rows = rows;
    screen->onAnswer = std::move(onAnswer);

    WindowParts::Label("ConsentTitle", panel, C::TITLE, L::TITLE_SIZE, L::TITLE_COLOR,
                       {C::PANEL.x - 2 * L::PANEL_MARGIN, C::HEADER_HEIGHT - 20},
                       {0, C::PANEL.y / 2 - C::HEADER_HEIGHT / 2}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    rt::Text* body = WindowParts::Label("ConsentText", panel, C::BODY, C::BODY_SIZE, L::BODY_COLOR, C::BODY_BOX,
                                        {0, C::BODY_Y}, rt::TextAnchor::UpperLeft);
    body->SetWrap(true);

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ConsentScreenRow& row = rows[i];
        rt::GameObject* line = rt::GameObject::Create("ConsentService " + row.id, panel);
        line->Transform().SetSizeDelta(C::ROW);
        // Rows run downward: the second one sits at 0 - 165 = -165.
        line->Transform().SetAnchoredPosition({0, C::FIRST_ROW_Y - C::ROW_STEP * static_cast<float>(i)});
        auto* shade = line->AddComponent<rt::Image>();
        shade->SetColor(L::ROW_COLOR);
        // The shade is only a background and must not take taps.
        shade->SetRaycastTarget(false);
        WindowParts::Label("Title", line, row.title, C::ROW_TITLE_SIZE, L::BODY_COLOR, C::ROW_TEXT_BOX,
                           {C::ROW_TEXT_X, C::ROW_TITLE_Y}, rt::TextAnchor::MiddleLeft, rt::Font::Bold());
        WindowParts::Label("Description", line, row.description, C::ROW_TEXT_SIZE, L::SOFT_COLOR, C::ROW_TEXT_BOX,
                           {C::ROW_TEXT_X, C::ROW_DESCRIPTION_Y}, rt::TextAnchor::MiddleLeft);
        rt::Image* knob = WindowParts::Picture(SWITCH_PREFIX + row.id, line, "", C::SWITCH, {C::SWITCH_X, 0});
        auto* toggle = knob->gameObject->AddComponent<ConsentSwitch>();
        toggle->SetOn(row.on);
        // Added once per row and in row order, because Finish pairs switches and rows by index.
        screen->switches.push_back(toggle);
    }

    // Without a handler no link is made.
    if (onPrivacyPolicy) {
        rt::Text* link = WindowParts::Label(PRIVACY_LINK, panel, C::PRIVACY_TEXT, C::PRIVACY_SIZE, C::PRIVACY_COLOR,
                                            C::PRIVACY_BOX, {0, C::PRIVACY_Y});
        // The label has to accept raycasts for its button to be clicked.
        link->SetRaycastTarget(true);
        link->gameObject->AddComponent<rt::Button>()->onClick.AddListener(std::move(onPrivacyPolicy));
    }

    rt::GameObject* answers = WindowParts::ButtonRow("ConsentAnswers", panel, C::ANSWER_ROW_FROM_BOTTOM);
    // Refusing is as easy and as prominent as agreeing.
    AddButton(answers, DENY, 1, [screen] { screen->Finish(false, true); });
    AddButton(answers, ACCEPT_ALL, 1, [screen] { screen->Finish(true, false); });
    rt::GameObject* save = WindowParts::ButtonRow("ConsentSave", panel, C::SAVE_ROW_FROM_BOTTOM);
    // With both flags false, Finish takes the state of each switch.
    AddButton(save, SAVE, 0, [screen] { screen->Finish(false, false); });

    window->SetActive(true);
    return screen;
}

// Accepting wins over denying, and the switches count only when neither flag is set. The answer
// starts as a copy of the rows, so everything but the on state is returned as it came.
void ConsentScreen::Finish(bool acceptAll, bool denyAll) {
    Answer answer = rows;
    for (std::size_t i = 0; i < answer.size(); ++i)
        answer[i].on = acceptAll ? true : denyAll ? false : switches[i]->IsOn();
    // The callback moves into a local because the canvas that holds this component is destroyed
    // before it runs. Setting the member to null, which a move alone does not guarantee, keeps a
    // second click from answering again.
    auto callback = std::move(onAnswer);
    onAnswer = nullptr;
    if (rt::GameObject* canvas = rt::GameObject::Find(CANVAS_NAME)) {
        // Hidden first, so the layer is out of sight before the callback runs.
        canvas->SetActive(false);
        rt::GameObject::Destroy(canvas);
    }
    if (callback)
        callback(answer);
}
