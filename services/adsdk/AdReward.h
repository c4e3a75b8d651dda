#pragma once

#include <string>

// The reward a rewarded ad pays once it has been watched to the end.
struct AdReward {
    std::string label;
    int amount = 0;
};
