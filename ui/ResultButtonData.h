#pragma once

#include <functional>
#include <string>
#include <utility>

// A button of a dialog or result window: its label, its skin (0, 1 or 2) and what a click does.
class ResultButtonData {
public:
    ResultButtonData(std::string name, int color, std::function<void()> callback)
        : name(std::move(name)), color(color), callback(std::move(callback)) {}

    const std::string& Name() const { return name; }
    int Color() const { return color; }
    const std::function<void()>& Callback() const { return callback; }

private:
    std::string name;
    int color;
    std::function<void()> callback;
};
