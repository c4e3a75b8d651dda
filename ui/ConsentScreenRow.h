#pragma once

#include <string>

// One service of the consent window: its id, what the player reads about it and its switch.
struct ConsentScreenRow {
    std::string id;
    std::string title;
    std::string description;
    bool on = false;
};
