#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Vector2.h"

#include <vector>

namespace rt {
class Image;
class RectTransform;
} // namespace rt

class ICardItemActions;
class SaluteAnimator;
class SimpleEffectAbstract;

// One card object on the board, or the base of a pile. A pile is a chain of card objects in the hierarchy:
// the base is the parent of the bottom card and each card the parent of the card lying on it; parentCard and
// childCard mirror that chain.
class CardItem : public rt::Component {
public:
    static constexpr int limitCardLandSpace = 11;
    static constexpr int limitCardPortrait = 22;
    static constexpr float FLIP_SPEED = 8.0f;
    static constexpr float FLIP_TIME = 1.0f;
    static constexpr int WASTE_ID = -300;
    static constexpr int FIRST_FOUNDATION_ID = -104;
    static constexpr int LAST_FOUNDATION_ID = -101;

    bool isRoot = false;
    bool isTableu = false;
    bool isFoundation = false;
    bool isDeck = false;
    int debugZoneIndex = 0;
    rt::Ref<rt::Image> faceImage;
    rt::Ref<rt::Image> backImage;
    rt::Ref<SimpleEffectAbstract> highlightEffect;
    rt::Ref<SimpleEffectAbstract> blinkEffect;
    rt::Ref<SaluteAnimator> salute;
    rt::Vector2 offsetForAllChilds;
    rt::Vector2 offsetForAllChildsOpened;
    rt::Ref<CardItem> parentCard;
    rt::Ref<CardItem> _childCard;
    rt::Ref<CardItem> rootCard;
    int Id = 0;
    bool isOppened = false;
    bool Hide = false;
    int Suit = -1;
    int Rank = -1;
    rt::RectTransform* _rect = nullptr;
    bool turn = false;
    bool turnOpen = false;
    float speed = FLIP_SPEED;
    float time = FLIP_TIME;

    void initCard(int id, bool isOpen, int suit, int rank);
    // Sets the face and shows its picture at once.
    void openCard(bool isOpen);
    // The picture shown, which during a flip may still be the other side than isOppened.
    bool ShowsFace() const;
    void UpdateCardBack();

    bool allowClick() const;
    void setAllowClick(bool value);
    bool clickable() const { return isOppened; }
    bool King() const { return Rank == 13; }
    bool Ace() const { return Rank == 1; }
    bool isRedSuit() const { return Suit == 0 || Suit == 1; }
    bool isBlackSuit() const { return Suit == 2 || Suit == 3; }
    bool hasChildCard() const { return static_cast<bool>(_childCard); }
    CardItem* childCard() const { return _childCard.Get(); }
    void setChildCard(CardItem* card) { _childCard = card; }
    void childCardNull() { _childCard = nullptr; }

    // The cards lying on this one, bottom up.
    std::vector<CardItem*> getChildCardsList() const;
    // The top card of the pile above this object; itself when nothing lies on it.
    CardItem* getChildestCard();
    // The nearest card object among the parent objects in the hierarchy.
    CardItem* getParentCard() const;
    CardItem* getRootCard();
    // Follows parentCard down to the base.
    CardItem* FirstCard();
    bool CardInFoundationStack();
    // A waste card with nothing on it.
    bool CanClick();

    rt::Vector2 childOffset() const { return offsetForAllChilds; }
    void setChildOffset(rt::Vector2 value) { offsetForAllChilds = value; }
    rt::Vector2 childOffsetOpened() const { return offsetForAllChildsOpened; }
    void setChildOffsetOpened(rt::Vector2 value) { offsetForAllChildsOpened = value; }

    // The step below a card in a column of `length` objects; `close` selects the face-down step. A face-up step
    // is never shorter than the selected style's corner index.
    static float OffSetChildCard(int length, bool close);
    // The same from the screen's shape alone, whatever the style.
    static float ColumnStep(int length, bool close);

    void attachListener(ICardItemActions* listener);
    void showSalute();
    // Gives the card the given face and starts the flip of its picture towards it.
    void openCardAnim(bool isOpen);
    void SetScale(float value);

    void Update() override;

private:
    void ShowSide(bool faceUp);
    void SetFlipScale(float x);
};
