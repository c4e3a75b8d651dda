/*
 * Builds the review prompt in code: a kept canvas, the manager's own object, and a window with
 * title, text and two buttons. The buttons call the manager and the manager shows or hides the
 * window, so the two are linked both ways at the end.
 */
#include "services/review/ReviewMenu.h"

#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"
#include "services/review/ManagerReview.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

ManagerReview* ReviewMenu::Build() {
    // A repeated call returns the manager that is there and adds no second canvas or menu.
    if (ManagerReview* existing = ManagerReview::Instance())
        return existing;
    rt::GameObject* canvas = WindowParts::KeptCanvas(CANVAS_NAME, SORTING_ORDER);

    rt::GameObject* holder = rt::GameObject::Create(ManagerReview::OBJECT_NAME);
    // The prompt may be called for after the loader's scene has gone, so the manager has to
    // survive scene changes.
    rt::GameObject::DontDestroyOnLoad(holder);
    auto* manager = holder->AddComponent<ManagerReview>();

    rt::GameObject* menu = WindowParts::Window(MENU_NAME, canvas);
    rt::Image* panel =
        WindowParts::Picture("MenuReviewPanel", menu, WindowLook::DIALOG_PICTURE, WindowLook::DIALOG_PANEL);
    WindowParts::Label("MenuReviewTitle", panel->gameObject, TITLE, WindowLook::TITLE_SIZE, WindowLook::TITLE_COLOR,
                       TEXT_SIZE, {0, TITLE_OFFSET}, rt::TextAnchor::MiddleCenter, rt::Font::Bold());
    WindowParts::Label("MenuReviewText", panel->gameObject, TEXT, WindowLook::BODY_SIZE, WindowLook::BODY_COLOR,
                       TEXT_SIZE, {0, BODY_OFFSET})
        ->SetWrap(true);
    rt::GameObject* row = WindowParts::ButtonRow("MenuReviewButtons", panel->gameObject, BUTTONS_FROM_BOTTOM);
    // The button callbacks check this reference at each click, so they do nothing once the manager
    // is destroyed.
    rt::Ref<ManagerReview> owner = manager;
    WindowParts::ResultButton(NO_BUTTON_NAME, row, ResultButtonData(NO_LABEL, 0, [owner] {
                  if (owner)
                      owner->OnClickNo();
              }));
    WindowParts::ResultButton(YES_BUTTON_NAME, row, ResultButtonData(YES_LABEL, 2, [owner] {
                  if (owner)
                      owner->OnClickYes();
              }));
    // Must be set before the manager's Start runs, because Start hides the menu through this
    // reference; without it the window would stay visible.
    manager->menuReview = menu;
    return manager;
}
