/*
 * Draws a card's face by applying the selected style's group to whichever of the image and text
 * parts are assigned, skipping those that are not. SetCard can be called again on the same object
 * for another card or style, so it first undoes what the last draw may have left. IndexStrip
 * measures the corner index with the same font size rule as SetCard, and CardItem spaces columns
 * by it, so a change to one needs the same change in the other.
 */
#include "view/board/CardImage.h"

#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"
#include "view/board/CardItem.h"
#include "view/board/CardTemplate.h"
#include "view/board/ImageSettings.h"

namespace {
constexpr int ACE = 0;
constexpr int JACK = 10;
constexpr int QUEEN = 11;
constexpr int KING = 12;
constexpr std::size_t COURT_PICTURES = 3;
} // namespace

// With prevCardItem set, the face is left to an explicit SetCard call.
void CardImage::Start() {
    if (prevCardItem) {
        return;
    }
    if (auto* card = gameObject->GetComponent<CardItem>()) {
        // CardItem counts ranks from 1 and SetCard from 0, so a king's 13 becomes 12. An unset
        // rank of -1 becomes -2 and draws nothing.
        SetCard(card->Suit, card->Rank - 1);
    }
}

float CardImage::IndexStrip() {
    const ImageSettings::CardFaceGroup& group =
        ImageSettings::Instance().FaceGroup(GameSettings::Instance().visualCardFacesSet);
    // A size of zero or less means that the style names none, and the template's size applies.
    const float fontSize = group.rankFontSize > 0 ? static_cast<float>(group.rankFontSize)
                                                  : static_cast<float>(CardTemplate::RANK_FONT_SIZE);
    return CardTemplate::RankGlyphBottom(fontSize);
}

std::string CardImage::RankText(int rank) {
    switch (rank) {
    case ACE:
        return "A";
    case JACK:
        return "J";
    case QUEEN:
        return "Q";
    case KING:
        return "K";
    default:
        // Numbered cards are one off their index: rank 1 gives "2" and rank 9 gives "10".
        return std::to_string(rank + 1);
    }
}

void CardImage::VisibleJQK(bool state) {
    if (jqkImage) {
        jqkImage->gameObject->SetActive(state);
    }
}

void CardImage::SetCard(int suit, int rank) {
    if (rank < 0) {
        return;
    }
    // Without this a number card drawn after a king would keep the court picture.
    VisibleJQK(false);
    if (suitMain) {
        suitMain->transform->SetOffsetMin({0, 0});
        suitMain->transform->SetOffsetMax({0, 0});
    }
    const ImageSettings::CardFaceGroup& group =
        ImageSettings::Instance().FaceGroup(GameSettings::Instance().visualCardFacesSet);
    // The suit must be a valid index into the style's lists. A negative one turns into a huge
    // unsigned number, which at() rejects with an exception.
    const auto suitIndex = static_cast<std::size_t>(suit);
    if (blankCard) {
        blankCard->SetSprite(group.blankCard);
    }
    if (suitMain) {
        // An earlier court card may have switched the large suit off.
        suitMain->gameObject->SetActive(true);
        suitMain->SetSprite(group.suitLarge.at(suitIndex));
    }
    const float fontSize = group.rankFontSize > 0 ? static_cast<float>(group.rankFontSize)
                                                  : static_cast<float>(CardTemplate::RANK_FONT_SIZE);
    const float iconSide = group.suitIconSize > 0 ? group.suitIconSize : CardTemplate::ICON_SIZE.x;
    // The box grows in step with the font: twice the template's font size gives twice the height.
    const float rankBoxHeight = CardTemplate::RANK_BOX.y * fontSize / CardTemplate::RANK_FONT_SIZE;
    if (iconSuit) {
        iconSuit->SetSprite(group.suitLarge.at(suitIndex));
        iconSuit->transform->SetSizeDelta({iconSide, iconSide});
    }
    const float rankTop = CardTemplate::RankBoxTop(fontSize);
    if (indexSuit) {
        indexSuit->SetSprite(group.suitLarge.at(suitIndex));
        indexSuit->transform->SetSizeDelta({iconSide, iconSide});
        // Stacks the icon under the rank by adding distances from the card's top, negated because
        // y runs upwards. A top of 10, a box of 50 and a gap of 4 would give y = -64.
        indexSuit->transform->SetAnchoredPosition(
            {CardTemplate::RANK_TOP_LEFT.x, -(rankTop + rankBoxHeight + CardTemplate::INDEX_SUIT_GAP)});
    }
    // Court pictures are used only when the style has exactly three, so ranks 10, 11 and 12 map to
    // indexes 0, 1 and 2. Otherwise these cards keep the large suit.
    if (group.JQKIcons.size() == COURT_PICTURES && rank >= JACK && rank <= KING) {
        if (suitMain) {
            suitMain->gameObject->SetActive(false);
        }
        VisibleJQK(true);
        if (jqkImage) {
            jqkImage->SetSprite(group.JQKIcons[static_cast<std::size_t>(rank - JACK)]);
        }
    }
    if (suitMain) {
        const rt::Vector2 sides = group.offsetSuitLarge.at(suitIndex);
        const rt::Vector2 topBottom = group.offsetTopBottomSuitLarge.at(suitIndex);
        // `sides` holds left and right, `topBottom` top and bottom. Values {10, 20} and {30, 40}
        // give a minimum of {10, 40} and a maximum of {-20, -30}; the right and top insets are
        // negated because the maximum is measured from the upper right anchor.
        suitMain->transform->SetOffsetMin({sides.x, topBottom.y});
        suitMain->transform->SetOffsetMax({-sides.y, -topBottom.x});
    }
    if (numberRank) {
        numberRank->SetFont(group.font);
        numberRank->SetFontSize(static_cast<int>(fontSize));
        numberRank->transform->SetSizeDelta(
            {CardTemplate::CARD_SIZE.x - 2 * CardTemplate::RANK_TOP_LEFT.x, rankBoxHeight});
        numberRank->transform->SetAnchoredPosition({CardTemplate::RANK_TOP_LEFT.x, -rankTop});
        numberRank->SetText(RankText(rank));
        numberRank->SetEnabled(true);
        numberRank->gameObject->SetActive(true);
        numberRank->SetColor(group.RankColor(suit));
    }
    if (suitName) {
        suitName->gameObject->SetActive(false);
    }
}
