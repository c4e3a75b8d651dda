#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <array>
#include <string>

namespace rt {
class Image;
class Text;
} // namespace rt

// Draws one card's face from the selected face style: the face background, the rank in the style's font and
// colour, the small suit icon, and the large suit picture or, in a style with court pictures, the court
// picture.
class CardImage : public rt::Component {
public:
    rt::Ref<rt::Image> suitName;
    rt::Ref<rt::Text> numberRank;
    rt::Ref<rt::Image> blankCard;
    rt::Ref<rt::Image> iconSuit;
    // The suit under the rank, at the upper left.
    rt::Ref<rt::Image> indexSuit;
    rt::Ref<rt::Image> suitMain;
    rt::Ref<rt::Image> jqkImage;
    std::array<std::string, 13> namesSuit{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    bool prevCardItem = false;

    void Start() override;
    // rank 0 is the ace, 12 the king; a negative rank (a pile base) draws nothing.
    void SetCard(int suit, int rank);
    void VisibleJQK(bool state);

    // The rank's text: "A", "2" ... "10", "J", "Q", "K".
    static std::string RankText(int rank);
    // How far below its top a face-up card in a column must leave the next one so that the corner index of the
    // selected style shows whole.
    static float IndexStrip();
};
