/*
 * Builds the two pop-ups in code and hands them to the manager component. Build first looks for
 * the manager's object, and without one it creates the manager, the canvas and the pop-ups, then
 * fills the manager's references. The balance pop-up is an empty, hidden holder that receives a
 * new element for a ping, while the 20 minutes window is a complete dialog whose buttons act on
 * the window and the manager.
 */
#include "services/kestrel/KestrelPopUps.h"

#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"
#include "services/kestrel/ManagerKestrel.h"
#include "ui/UIAnimation.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

namespace {

void FadeIn(rt::GameObject* object) {
    UIAnimation::Alpha(object, 0.0f, 1.0f, KestrelPopUps::APPEAR_SECONDS)->startOnFirstFrame = true;
}

rt::GameObject* BalancePopUp(rt::GameObject* canvas) {
    rt::GameObject* holder = rt::GameObject::Create(KestrelPopUps::BALANCE_NAME, canvas);
    // Both anchors are the middle of the canvas's lower edge, so the size delta is the real size
    // and the position counts up from that edge. A centre at 430 with a height of 150 covers 355
    // to 505.
    holder->Transform().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    holder->Transform().SetSizeDelta(KestrelPopUps::BALANCE_SIZE);
    holder->Transform().SetAnchoredPosition({0, KestrelPopUps::BALANCE_FROM_BOTTOM});
    FadeIn(holder);
    holder->SetActive(false);
    return holder;
}

rt::Prefab BalanceElement() {
    // The lambda captures nothing and works from constants and the parent it is given, so the
    // prefab can be used long after this function has returned.
    return rt::Prefab([](rt::GameObject* parent) {
        rt::GameObject* element = WindowParts::Stretched(KestrelPopUps::BALANCE_ELEMENT_NAME, parent);
        auto* face = element->AddComponent<rt::Image>();
        face->SetColor(KestrelPopUps::BALANCE_COLOR);
        // Keeps the coloured face out of raycasts, so it does not catch taps.
        face->SetRaycastTarget(false);
        WindowParts::Label("PopUpBalanceText", element, KestrelPopUps::BALANCE_TEXT, KestrelPopUps::BALANCE_TEXT_SIZE,
                           WindowLook::BODY_COLOR, KestrelPopUps::BALANCE_SIZE);
        return element;
    });
}

rt::GameObject* MinutesPopUp(rt::GameObject* canvas, ManagerKestrel* manager) {
    rt::GameObject* window = WindowParts::Window(KestrelPopUps::MINUTES_NAME, canvas);
    rt::Image* panel = WindowParts::Picture("PopUp20MinutesPanel", window, WindowLook::DIALOG_PICTURE,
                                            WindowLook::DIALOG_PANEL);
    WindowParts::Label("PopUp20MinutesTitle", panel->gameObject, KestrelPopUps::MINUTES_TITLE, WindowLook::TITLE_SIZE,
                       WindowLook::TITLE_COLOR, KestrelPopUps::TEXT_SIZE, {0, KestrelPopUps::TITLE_OFFSET},
                       rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    rt::Text* body =
        WindowParts::Label("PopUp20MinutesText", panel->gameObject, KestrelPopUps::MINUTES_TEXT, WindowLook::BODY_SIZE,
                           WindowLook::BODY_COLOR, KestrelPopUps::TEXT_SIZE, {0, KestrelPopUps::BODY_OFFSET});
    body->SetWrap(true);
    rt::GameObject* row = WindowParts::ButtonRow("PopUp20MinutesButtons", panel->gameObject,
                                                 KestrelPopUps::BUTTONS_FROM_BOTTOM);
    // The button callbacks live longer than this call, so they hold references that are tested at
    // the click instead of raw pointers.
    rt::Ref<ManagerKestrel> owner = manager;
    rt::Ref<rt::GameObject> self = window;
    WindowParts::ResultButton(KestrelPopUps::LATER_BUTTON_NAME, row, ResultButtonData(KestrelPopUps::LATER_LABEL, 0, [self] {
                  if (self)
                      self->SetActive(false);
              }));
    // Hides the window before opening the companion app, and does so even if the manager is gone.
    WindowParts::ResultButton(KestrelPopUps::OPEN_BUTTON_NAME, row, ResultButtonData(KestrelPopUps::OPEN_LABEL, 2, [owner, self] {
                  if (self)
                      self->SetActive(false);
                  if (owner)
                      owner->ClickDownload();
              }));
    FadeIn(window);
    // Width and height are separate animations and need the same bounds and duration, or the panel
    // would be distorted while it grows from 85% to full size.
    UIAnimation::ScaleX(&panel->gameObject->Transform(), KestrelPopUps::PANEL_START_SCALE, 1.0f,
                        KestrelPopUps::APPEAR_SECONDS)
        ->startOnFirstFrame = true;
    UIAnimation::ScaleY(&panel->gameObject->Transform(), KestrelPopUps::PANEL_START_SCALE, 1.0f,
                        KestrelPopUps::APPEAR_SECONDS)
        ->startOnFirstFrame = true;
    return window;
}

} // namespace

ManagerKestrel* KestrelPopUps::Build() {
    // An existing object is returned unchanged, so Build has to run before anything calls
    // ManagerKestrel::Instance, which would make the object without pop-ups.
    if (rt::GameObject* existing = rt::GameObject::Find(ManagerKestrel::OBJECT_NAME))
        return existing->GetComponent<ManagerKestrel>();
    ManagerKestrel* manager = ManagerKestrel::Instance();
    rt::GameObject* canvas = WindowParts::KeptCanvas(CANVAS_NAME, SORTING_ORDER);
    manager->popUpBalance = BalancePopUp(canvas);
    manager->balanceElement = BalanceElement();
    manager->popUp20Minutes = MinutesPopUp(canvas, manager);
    return manager;
}
