#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <functional>
#include <vector>

// The hardware back key (Escape on a desktop): closes what is open on top first (a message, the top window, the
// main menu, the table's own menu) and quits the app only on the bare table.
class BackScreen : public rt::Component {
public:
    static BackScreen* Instance() { return instance.Get(); }

    // Closes the table's own menus (set by the scene that has them); answers whether one was open.
    static inline std::function<bool()> closeTableMenu;
    // What the back key does short of quitting: true when something was open on top and has been dealt with.
    // The end of a game (the win and result windows) and a message that asks a choice wait for their answer.
    static bool CloseTop();

    void AddWindow() { windows.push_back(1); }
    void RemoveWindow() {
        if (!windows.empty()) {
            windows.pop_back();
        }
    }
    int MarkerCount() const { return static_cast<int>(windows.size()); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static inline rt::Ref<BackScreen> instance;
    std::vector<int> windows;
};
