#pragma once

#include "runtime/GameObject.h"
#include "runtime/Prefab.h"
#include "runtime/Ref.h"
#include "ui/ResultButtonData.h"

#include <string>
#include <vector>

// The row of buttons that dialog and result windows make from their button template: one object per record,
// named `prefix` + label so that scripts can press it by name.
class WindowButtons {
public:
    using Made = std::vector<rt::Ref<rt::GameObject>>;

    static Made Make(const rt::Prefab& buttonPref, rt::GameObject* row, const std::vector<ResultButtonData>& records,
                     const std::string& prefix);
    // Takes the buttons off the screen now and destroys them at the end of the frame (one of them may be the
    // button whose click is running).
    static void Destroy(Made& buttons);
};
