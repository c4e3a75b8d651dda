#pragma once

#include <string>

// How a deal's difficulty rating (1 easy to 5 hard, 0 none) reads on the screen.
class DifficultyText {
public:
    static constexpr int LEVELS = 5;

    // "Very Easy" to "Very Hard"; "Any" for 0.
    static std::string Name(int level);
    // Filled and empty stars, one per level: "★★★☆☆" for 3; "" for 0.
    static std::string Stars(int level);
};
