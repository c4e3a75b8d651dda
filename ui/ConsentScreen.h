#pragma once

#include "runtime/Component.h"
#include "ui/ConsentScreenRow.h"

#include <functional>
#include <string>
#include <vector>

class ConsentSwitch;

// The privacy consent layer: what the game collects and why, in plain words, one switch per service, and the
// three answers "Deny", "Accept all" and "Save choices". It sits on a canvas of its own above everything (ads
// included) and stays across scene loads until the player answers.
class ConsentScreen : public rt::Component {
public:
    using Answer = std::vector<ConsentScreenRow>;

    static constexpr const char* CANVAS_NAME = "ConsentCanvas";
    static constexpr const char* WINDOW_NAME = "ConsentLayer";
    static constexpr const char* SWITCH_PREFIX = "ConsentSwitch ";
    static constexpr const char* ACCEPT_ALL = "Accept all";
    static constexpr const char* DENY = "Deny";
    static constexpr const char* SAVE = "Save";
    static constexpr const char* PRIVACY_LINK = "ConsentPrivacyPolicy";
    static constexpr int SORTING_ORDER = 170;

    // Opens the layer (replacing one that is open). `onAnswer` gets every row with the player's answer, once;
    // `onPrivacyPolicy`, when set, is offered as a link.
    static ConsentScreen* Open(const std::vector<ConsentScreenRow>& rows, std::function<void(const Answer&)> onAnswer,
                               std::function<void()> onPrivacyPolicy);
    static bool IsOpen();

    // The answer of one of the three buttons: every service on, every service off, or the switches as they stand.
    void Finish(bool acceptAll, bool denyAll);

private:
    std::vector<ConsentScreenRow> rows;
    std::vector<ConsentSwitch*> switches;
    std::function<void(const Answer&)> onAnswer;
};
