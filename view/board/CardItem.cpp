/*
 * Holds a card's state and links, works out how far apart the cards of a column lie, and runs the
 * flip. A pile can be walked up through _childCard, and down through parentCard or the object
 * hierarchy; different methods use different links, so code that moves a card must update all
 * three together. isOppened is the face that counts, and the pictures follow it: at once through
 * openCard, or halfway through the flip that openCardAnim starts and Update carries on frame by
 * frame.
 */
#include "view/board/CardItem.h"

#include "view/board/CardImage.h"

#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Time.h"
#include "view/board/BoardLinks.h"
#include "view/board/CardHeader.h"
#include "view/board/CardTouchHandler.h"
#include "view/board/ImageSettings.h"
#include "view/board/SaluteAnimator.h"
#include "view/board/SolitaireStageViewHelperClass.h"

#include <cmath>
#include <string>

namespace {
// The uncompressed steps below a face-down and a face-up card, and the compression factors of the formula.
constexpr float STEP_CLOSED = -40.0f;
constexpr float STEP_OPENED = -90.0f;
// Equal in size to the steps above, so a compressed column never spreads wider than an
// uncompressed one.
constexpr float BOUND_CLOSED = 40.0f;
constexpr float BOUND_OPENED = 90.0f;
constexpr float OPENED_STRETCH = 1.1f;
constexpr float TALL_SCREEN_RATIO = 1.5f;
constexpr int UNCOMPRESSED_LENGTH = 10;
constexpr int LANDSCAPE_FACTOR = 9;
constexpr int SQUARE_PORTRAIT_FACTOR = 13;
constexpr int TALL_PORTRAIT_FACTOR = 50;
} // namespace

void CardItem::initCard(int id, bool isOpen, int suit, int rank) {
    Id = id;
    isOppened = isOpen;
    Suit = suit;
    Rank = rank;
    if (!isRoot) {
        UpdateCardBack();
        openCard(isOpen);
    }
    if (auto* header = gameObject->GetComponent<CardHeader>()) {
        header->Init(id, this);
    }
    _rect = transform;
    gameObject->SetName("Card id: " + std::to_string(id));
    // With no board in the scene the card keeps the scale it has.
    if (SolitaireStageViewHelperClass* view = SolitaireStageViewHelperClass::FindInstance()) {
        const rt::Vector2 scale = view->ConvertSizeCard(BoardLinks::IsVertical());
        transform->SetLocalScale(rt::Vector3(scale.x, scale.y, 1));
    }
}

void CardItem::openCard(bool isOpen) {
    isOppened = isOpen;
    ShowSide(isOpen);
}

void CardItem::ShowSide(bool faceUp) {
    if (rt::Image* face = faceImage.Get()) {
        face->gameObject->SetActive(faceUp);
    }
    if (rt::Image* back = backImage.Get()) {
        back->gameObject->SetActive(!faceUp);
    }
}

bool CardItem::ShowsFace() const {
    const rt::Image* face = faceImage.Get();
    // A card without a face picture answers with its state, so Update finds no difference and has
    // nothing to switch.
    return face != nullptr ? face->gameObject->ActiveSelf() : isOppened;
}

void CardItem::UpdateCardBack() {
    if (rt::Image* back = backImage.Get()) {
        const ImageSettings& images = ImageSettings::Instance();
        back->SetSprite(images.CardBack(GameSettings::Instance().visualCardBacksSet));
    }
}

bool CardItem::allowClick() const {
    return (faceImage && faceImage->RaycastTarget()) || (backImage && backImage->RaycastTarget());
}

// Sets both sides, so the card goes on taking or ignoring touches after it is turned over.
void CardItem::setAllowClick(bool value) {
    if (faceImage) {
        faceImage->SetRaycastTarget(value);
    }
    if (backImage) {
        backImage->SetRaycastTarget(value);
    }
}

// Leaves out this object itself. The walk ends only at a null link, so the chain must never loop
// back.
std::vector<CardItem*> CardItem::getChildCardsList() const {
    std::vector<CardItem*> cards;
    for (CardItem* c = _childCard.Get(); c != nullptr; c = c->_childCard.Get()) {
        cards.push_back(c);
    }
    return cards;
}

CardItem* CardItem::getChildestCard() {
    CardItem* top = this;
    while (CardItem* next = top->_childCard.Get()) {
        top = next;
    }
    return top;
}

CardItem* CardItem::getParentCard() const {
    // Starts at the parent and passes over objects that carry no CardItem, so helper objects
    // between two cards do no harm.
    for (rt::GameObject* o = gameObject->Parent(); o != nullptr; o = o->Parent()) {
        if (auto* card = o->GetComponent<CardItem>()) {
            return card;
        }
    }
    return nullptr;
}

CardItem* CardItem::getRootCard() {
    CardItem* card = this;
    while (CardItem* below = card->getParentCard()) {
        card = below;
    }
    return card;
}

// Follows the stored links, unlike getRootCard, which climbs the hierarchy; the two agree only
// while both are kept in step.
CardItem* CardItem::FirstCard() {
    CardItem* card = this;
    while (CardItem* below = card->parentCard.Get()) {
        card = below;
    }
    return card;
}

// Rests on the id given to the base by initCard: a card whose base has -102 is in a foundation,
// one whose base has -300 is not. The base itself counts as inside.
bool CardItem::CardInFoundationStack() {
    const int base = FirstCard()->Id;
    return base >= FIRST_FOUNDATION_ID && base <= LAST_FOUNDATION_ID;
}

bool CardItem::CanClick() {
    return FirstCard()->Id == WASTE_ID && !hasChildCard();
}

// The result is negative because cards step downwards. In landscape a face-up column of 18 has a
// step of -49.5; if the corner index needs 60, the result is -60.
float CardItem::OffSetChildCard(int length, bool close) {
    const float step = ColumnStep(length, close);
    if (close) {
        return step;
    }
    // A face-up card leaves the next one room for the whole corner index of the style, however long the
    // column.
    return -std::max(std::fabs(step), CardImage::IndexStrip());
}

float CardItem::ColumnStep(int length, bool close) {
    const float ratio = SolitaireStageViewHelperClass::RatioResolution();
    const int limit = ratio > TALL_SCREEN_RATIO ? limitCardPortrait : limitCardLandSpace;
    const bool portrait = BoardLinks::IsVertical();
    // In portrait a tall screen keeps full steps up to 21 objects and a squarer one up to 10;
    // landscape keeps them up to 10. The second test also keeps a length of zero away from the
    // divisions below.
    if ((portrait && limit > length) || length <= UNCOMPRESSED_LENGTH) {
        return close ? STEP_CLOSED : STEP_OPENED;
    }
    int a = LANDSCAPE_FACTOR;
    if (portrait) {
        a = ratio <= TALL_SCREEN_RATIO ? SQUARE_PORTRAIT_FACTOR : TALL_PORTRAIT_FACTOR;
    }
    float v = 0;
    float bound = 0;
    if (close) {
        // Landscape with 12 objects gives 9 * -40 / 24 = -15 face down, and 9 * -90 * 1.1 / 12 =
        // -74.25 face up.
        v = (static_cast<float>(a) * STEP_CLOSED) / (2.0f * static_cast<float>(length));
        bound = BOUND_CLOSED;
    } else {
        v = (static_cast<float>(a) * STEP_OPENED * OPENED_STRETCH) / static_cast<float>(length);
        bound = BOUND_OPENED;
    }
    // The formula can exceed the full step just past the limit: a tall portrait column of 22 gives
    // about -45.5 face down, which is held to -40.
    return std::fabs(v) > bound ? -bound : v;
}

void CardItem::attachListener(ICardItemActions* listener) {
    // Each call adds another handler, so attach a listener once per card.
    auto* handler = gameObject->AddComponent<CardTouchHandler>();
    handler->Init(this, listener);
}

void CardItem::showSalute() {
    if (SaluteAnimator* effect = salute.Get()) {
        effect->Show(Suit);
    }
}

void CardItem::openCardAnim(bool isOpen) {
    // The card takes its new face at once for the rules and the snapshot; only its picture waits for the
    // middle of the flip.
    isOppened = isOpen;
    // The timer is not restarted, so a call during a flip lets the running one go on towards the
    // new face.
    turn = true;
    turnOpen = isOpen;
}

void CardItem::SetScale(float value) {
    transform->SetLocalScale(rt::Vector3(value, value, 1));
}

// Squeezes the two pictures and not the card's own transform, which carries the board's scale and
// is the parent of the cards lying on it; those would be squeezed too.
void CardItem::SetFlipScale(float x) {
    for (rt::Image* image : {faceImage.Get(), backImage.Get()}) {
        if (image != nullptr) {
            image->transform->SetLocalScale(rt::Vector3(x, 1, 1));
        }
    }
}

void CardItem::Update() {
    if (!turn) {
        return;
    }
    // The timer runs from 1 down to -1 and its absolute value is the picture's width: narrowing to
    // 0, then widening. At speed 8 the side changes after 0.125 s and the flip ends after about
    // 0.25 s.
    time -= rt::Time::DeltaTime() * speed;
    if (time > 0) {
        SetFlipScale(time);
        return;
    }
    // The other side is the card's face as it stands now, so a card turned back during the flip ends on it.
    if (ShowsFace() != isOppened) {
        ShowSide(isOppened);
    }
    // Tested after the side is switched, so one long frame cannot skip the change: 0.5 s takes the
    // timer from 1 to -3, and the card still ends on its proper face. The timer is reset here,
    // ready for the next flip.
    if (time < -1) {
        time = FLIP_TIME;
        turn = false;
        SetFlipScale(1);
        return;
    }
    SetFlipScale(-time);
}
