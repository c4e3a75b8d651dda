#pragma once

#include <functional>
#include <string>
#include <utility>

// An entry of the HUD's pop-up menu: a label and what it does (none: the entry is shown greyed out).
class ButtonModel {
public:
    ButtonModel& setTitle(std::string value) {
        title = std::move(value);
        return *this;
    }
    ButtonModel& setAction(std::function<void()> value) {
        action = std::move(value);
        return *this;
    }
    const std::string& getTitle() const { return title; }
    const std::function<void()>& getAction() const { return action; }

private:
    std::string title;
    std::function<void()> action;
};
