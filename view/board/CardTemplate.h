#pragma once

#include "runtime/Vector2.h"

namespace rt {
class GameObject;
class Image;
} // namespace rt
class CardImage;
class CardItem;

// Builds one card object with everything a card carries: the face (background, rank, small suit icon, large
// suit picture, court picture), the back, the glide, the shake, the salute and the two highlight effects.
// The face layout is given in card units on a card of CARD_SIZE.
class CardTemplate {
public:
    static constexpr rt::Vector2 CARD_SIZE{250, 350};
    // The rank text box from the card's upper-left corner, and its font size. The rank is centred in the box
    // by its line (ascent and descent), so with the faces' DejaVu fonts every rank glyph, the tails of J and Q
    // included, runs from about 4 to 42.5 units below the card's top: clear of the card's border, and above the
    // next card of the most compressed column, which lies 44.55 units down in landscape.
    static constexpr rt::Vector2 RANK_TOP_LEFT{10, 1};
    static constexpr rt::Vector2 RANK_BOX{120, 38};
    static constexpr int RANK_FONT_SIZE = 40;
    // The small suit icon from the card's upper-right corner: as tall as the rank's capitals, so that it too
    // stays above the next card of the most compressed column.
    static constexpr rt::Vector2 ICON_TOP_RIGHT{16, 3};
    static constexpr rt::Vector2 ICON_SIZE{34, 34};
    // The suit again under the rank, in the left strip that a card fanned in the waste shows.
    static constexpr float INDEX_SUIT_GAP = 2;
    // A style may draw its rank larger (the large index): its glyphs still begin RANK_GLYPH_TOP below the card's
    // top, so the box moves up by as much as the line grows above them, and they end RankGlyphBottom below it
    // (42.5 units at the template's size), which is how far a column must step between face-up cards.
    static constexpr float RANK_GLYPH_TOP = 4.2f;
    static constexpr float RANK_GLYPH_BOTTOM = 42.5f;
    static constexpr float RankBoxTop(float fontSize) {
        return RANK_TOP_LEFT.y + (RANK_GLYPH_TOP - RANK_TOP_LEFT.y) * (1 - fontSize / RANK_FONT_SIZE);
    }
    static constexpr float RankGlyphBottom(float fontSize) {
        return RANK_GLYPH_TOP + (RANK_GLYPH_BOTTOM - RANK_GLYPH_TOP) * fontSize / RANK_FONT_SIZE;
    }
    // The soft shadow a lifted card casts on the table or the cards below: how far it reaches past its edges,
    // how far it falls downwards, how dark it is at the card's edge.
    static constexpr float SHADOW_SPREAD = 12;
    static constexpr float SHADOW_DROP = 9;
    static constexpr float SHADOW_ALPHA = 0.38f;
    // The salute burst.
    static constexpr float SALUTE_PARTICLE_SIZE_MIN = 44;
    static constexpr float SALUTE_PARTICLE_SIZE_MAX = 76;
    static constexpr int SALUTE_BURST = 24;

    static CardItem* Build(rt::GameObject* parent);
    // A card of the win dance: the face only, touched by nothing.
    static rt::GameObject* BuildDanceCard(rt::GameObject* parent);

private:
    static rt::GameObject* AddShadow(rt::GameObject* root);
    // The face with its parts filled into `face`; answers the face's background image.
    static rt::Image* AddFace(rt::GameObject* root, CardImage* face);
};
