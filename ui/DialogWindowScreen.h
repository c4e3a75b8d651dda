#pragma once

#include "runtime/Component.h"
#include "runtime/Prefab.h"
#include "ui/ResultButtonData.h"
#include "ui/WindowButtons.h"

#include <string>
#include <vector>

namespace rt {
class Text;
} // namespace rt

// The dialog window: a title, a message and a row of buttons, rebuilt for every dialog.
class DialogWindowScreen : public rt::Component {
public:
    static constexpr const char* BUTTON_PREFIX = "Dialog ";

    rt::Text* headText = nullptr;
    rt::Text* infoText = nullptr;
    rt::Prefab buttonPref;
    rt::GameObject* buttonsRT = nullptr;

    void Init(std::string head, std::string info, std::vector<ResultButtonData> buttons);
    void Build();

    const std::string& HeadData() const { return headData; }
    const std::string& InfoData() const { return infoData; }
    const WindowButtons::Made& Buttons() const { return buttons; }

private:
    std::string headData;
    std::string infoData;
    std::vector<ResultButtonData> buttonData;
    WindowButtons::Made buttons;
};
