#pragma once

#include "runtime/Component.h"
#include "runtime/platform/PreferenceCondition.h"

#include <optional>
#include <string>

// Tells the player once a run, in a dialog over the table, when the stored data was not found as it should be:
// a damaged file that was recovered, or a store that cannot save. Waits until the table has finished loading.
class StoreNotice : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "StoreNotice";
    static constexpr const char* BUTTON_TEXT = "OK";
    static constexpr int BUTTON_COLOR = 1;

    struct Text {
        std::string title;
        std::string message;
    };

    // What the player is told about a store's condition; nothing when it saves as usual.
    static std::optional<Text> For(const rt::platform::PreferenceCondition& condition);

    void Update() override;
};
