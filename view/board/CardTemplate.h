#pragma once

#include "runtime/Vector2.h"

namespace rt {
class GameObject;
}
class CardItem;

// Builds one card object with everything a card carries: the face (background, rank, small suit icon, large
// suit picture, court picture), the back, the glide, the shake, the salute and the two highlight effects.
// The face layout is given in card units on a card of CARD_SIZE; the index band at the top matches the step
// below a face-up card in a column.
class CardTemplate {
public:
    static constexpr rt::Vector2 CARD_SIZE{250, 350};
    // The rank text box from the card's upper-left corner, and its font size.
    static constexpr rt::Vector2 RANK_TOP_LEFT{12, 4};
    static constexpr rt::Vector2 RANK_BOX{128, 84};
    static constexpr int RANK_FONT_SIZE = 76;
    // The small suit icon from the card's upper-right corner.
    static constexpr rt::Vector2 ICON_TOP_RIGHT{16, 14};
    static constexpr rt::Vector2 ICON_SIZE{64, 64};
    // The salute burst.
    static constexpr float SALUTE_PARTICLE_SIZE_MIN = 26;
    static constexpr float SALUTE_PARTICLE_SIZE_MAX = 46;
    static constexpr int SALUTE_BURST = 18;

    static CardItem* Build(rt::GameObject* parent);
};
