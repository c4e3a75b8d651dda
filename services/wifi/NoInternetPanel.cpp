/*
 * Builds the notice and its watcher in code, the panel first so that the watcher can be given it.
 * Once the watcher's object can be found by name, Build returns that watcher and makes nothing
 * new.
 */
#include "services/wifi/NoInternetPanel.h"

#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "services/wifi/ManagerWifi.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

ManagerWifi* NoInternetPanel::Build() {
    if (rt::GameObject* existing = rt::GameObject::Find(ManagerWifi::OBJECT_NAME))
        return existing->GetComponent<ManagerWifi>();
    rt::GameObject* canvas = WindowParts::KeptCanvas(CANVAS_NAME, SORTING_ORDER);
    rt::GameObject* panel = rt::GameObject::Create(PANEL_NAME, canvas);
    // Anchors and pivot share the bottom centre, so the y position is the gap under the panel:
    // from 8 units up it reaches 8 + 84 = 92.
    panel->Transform().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    panel->Transform().SetPivot({0.5f, 0.0f});
    panel->Transform().SetSizeDelta(SIZE);
    panel->Transform().SetAnchoredPosition({0, FROM_BOTTOM});
    panel->AddComponent<rt::Image>()->SetColor(COLOR);
    WindowParts::Label("MenuNoInternetText", panel, TEXT, TEXT_SIZE, WindowLook::LABEL_COLOR, SIZE);

    rt::GameObject* holder = rt::GameObject::Create(ManagerWifi::OBJECT_NAME);
    rt::GameObject::DontDestroyOnLoad(holder);
    // The panel is known before the watcher wakes, so it starts hidden.
    holder->SetActive(false);
    auto* watcher = holder->AddComponent<ManagerWifi>();
    watcher->menuNoInternet = panel;
    holder->SetActive(true);
    return watcher;
}
