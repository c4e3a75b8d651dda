#pragma once

#include <string>

class DealRatings;

// The difficulty ratings of the game's two prepared deal resources, read from the ratings files beside them on
// first use, and the difficulty the player asks "Winning Deal" for. A missing or damaged ratings file leaves
// its deals without ratings: the game plays on and shows none.
class DealDifficulty {
public:
    // The player's choice for "Winning Deal", kept in the preference store: 0 any deal, 1 to 5 that rating.
    static constexpr const char* KEY_WANTED = "WinningDifficulty";
    static constexpr int ANY = 0;

    // The ratings of the Draw 1 (true) or Draw 3 resource of the settings, or nullptr when there are none.
    static const DealRatings* Ratings(bool isOneCard);
    // Whether the resource of the current draw mode has its ratings.
    static bool IsShown();
    // The rating of the deal with this deck text, looked up in the current draw mode's resource first and then in
    // the other one (a daily challenge keeps the deal of the mode it was first opened in); 0 when unknown.
    static int Of(const std::string& deckText);

    static int Wanted();
    static void SetWanted(int level);

    // Reads the files again on next use (tests that swap the settings or the asset folder).
    static void Forget();
};
