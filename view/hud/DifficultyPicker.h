#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Image;
class Sprite;
class Text;
} // namespace rt

// The new-game menu's row under "Winning Deal": the difficulty that entry deals ("Any", or 1 easy to 5 hard) as
// a row of choices, with the rating of the deal on the table beside its caption. A choice only selects; the
// "Winning Deal" entry then deals it.
class DifficultyPicker : public rt::Component {
public:
    // The choices are named this and "Any" or the level, so they can be pressed by name.
    static constexpr const char* CHOICE_PREFIX = "Difficulty ";
    static constexpr const char* CHOSEN_PICTURE = "hud/level-chosen.svg";
    static constexpr const char* CHOICE_PICTURE = "hud/level-choice.svg";

    rt::Text* caption = nullptr;
    rt::Text* currentDeal = nullptr;
    // Any, then 1 to 5: the picture under each choice and its label.
    std::vector<rt::Ref<rt::Image>> choicePictures;
    std::vector<rt::Ref<rt::Text>> choiceLabels;
    // Runs with the level chosen (0 any).
    std::function<void(int)> onChosen;

    static std::string ChoiceName(int level);

    // Shows the choice in force and the table's deal (0: its rating is not known, and nothing shows).
    void Show(int wanted, int dealRating);
    void Choose(int level);

private:
    int dealRating = 0;
    // Made once, so a change of choice never loads a picture again.
    std::shared_ptr<rt::Sprite> chosenSprite;
    std::shared_ptr<rt::Sprite> choiceSprite;
};
