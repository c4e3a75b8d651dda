/*
 * Turns a difficulty level into a name or a row of stars, treating a level out of range as no
 * rating.
 */
#include "ui/DifficultyText.h"

#include <array>

namespace {

// Indexed directly by level, so slot 0 holds the name for no rating and the size is LEVELS + 1.
constexpr std::array<const char*, DifficultyText::LEVELS + 1> NAMES = {"Any", "Very Easy", "Easy", "Medium", "Hard",
                                                                       "Very Hard"};
constexpr const char* FILLED = "\u2605";
constexpr const char* EMPTY = "\u2606";

} // namespace

std::string DifficultyText::Name(int level) {
    return level >= 0 && level <= LEVELS ? NAMES[static_cast<std::size_t>(level)] : NAMES[0];
}

std::string DifficultyText::Stars(int level) {
    if (level < 1 || level > LEVELS) {
        return "";
    }
    std::string stars;
    for (int i = 1; i <= LEVELS; ++i) {
        stars += i <= level ? FILLED : EMPTY;
    }
    return stars;
}
