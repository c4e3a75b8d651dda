#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <vector>

// The hardware back key (Escape on a desktop): closes the top window while any window opened by a counting
// show operation is marked, and otherwise quits the app.
class BackScreen : public rt::Component {
public:
    static BackScreen* Instance() { return instance.Get(); }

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
