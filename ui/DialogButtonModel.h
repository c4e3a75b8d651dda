#pragma once

#include <functional>
#include <string>

// A button of the message dialog: its label and what it does before the dialog closes.
class DialogButtonModel {
public:
    std::string title;
    std::function<void()> action;
};
