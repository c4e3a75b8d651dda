/*
 * Paints a row of difficulty choices and two captions. Show draws a level and the table's rating;
 * Choose redraws through Show, then tells the listener in onChosen.
 */
#include "view/hud/DifficultyPicker.h"

#include "runtime/Image.h"
#include "runtime/Sprite.h"
#include "runtime/Text.h"
#include "ui/DifficultyText.h"
#include "view/hud/HUDStyle.h"

// Level 0 gives "Difficulty Any", level 3 gives "Difficulty 3".
std::string DifficultyPicker::ChoiceName(int level) {
    return CHOICE_PREFIX + (level == 0 ? std::string("Any") : std::to_string(level));
}

void DifficultyPicker::Show(int wanted, int rating) {
    // Kept so that Choose can pass it back: a new choice leaves the rating of the deal on the
    // table as it was.
    dealRating = rating;
    if (caption != nullptr) {
        const std::string stars = DifficultyText::Stars(wanted);
        caption->SetText("Difficulty: " + DifficultyText::Name(wanted) + (stars.empty() ? "" : " " + stars));
    }
    if (currentDeal != nullptr) {
        currentDeal->SetText(rating > 0 ? "This deal: " + DifficultyText::Name(rating) + " " + DifficultyText::Stars(rating) : "");
    }
    if (!chosenSprite) {
        chosenSprite = rt::Sprite::FromAsset(CHOSEN_PICTURE);
        choiceSprite = rt::Sprite::FromAsset(CHOICE_PICTURE);
    }
    for (std::size_t level = 0; level < choicePictures.size(); ++level) {
        // The index in the list is the level itself, so entry 0 must be "Any".
        const bool chosen = static_cast<int>(level) == wanted;
        if (rt::Image* picture = choicePictures[level].Get()) {
            picture->SetSprite(chosen ? chosenSprite : choiceSprite);
        }
        if (level < choiceLabels.size()) {
            if (rt::Text* label = choiceLabels[level].Get()) {
                label->SetColor(chosen ? HUDStyle::SELECTED_LABEL : HUDStyle::TEXT);
            }
        }
    }
}

void DifficultyPicker::Choose(int level) {
    Show(level, dealRating);
    // The listener is optional and runs after the row is repainted.
    if (onChosen) {
        onChosen(level);
    }
}
