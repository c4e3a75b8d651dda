#pragma once

#include "runtime/Color.h"

#include <string>

// One of the maker's other games, as its house ad shows it: the pictures of the banner and of the full-screen
// card (art only, the words are drawn over them) and the words.
struct HouseAdCreative {
    std::string title;
    std::string tagline;
    std::string bannerPicture;
    std::string cardPicture;
    rt::Color titleColor;
};
