/*
 * Keeps the cards and pile bases on screen and carries out deals, moves, touches and hints. Init
 * registers them in cardsOnStage, through which lookups by id go. A card's game object hangs under
 * the card it lies on, so a moved card takes the group above it along. MoveCard relinks through
 * attachCard first and then places the card, at once or by a CardMove glide. Clicks and drags are
 * turned into ids and handed to the stage manager. The deal and the automatic finish run as
 * routines, and isNewGame holds back saving until the player acts.
 */
#include "view/board/SolitaireStageViewHelperClass.h"

#include "calendar/CalendarIOManager.h"
#include "game/ICardActions.h"
#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Input.h"
#include "runtime/Screen.h"
#include "runtime/Time.h"
#include "runtime/Wait.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/PreferenceStore.h"
#include "view/board/BetweenDistanceCard.h"
#include "view/board/BoardLinks.h"
#include "view/board/CardHeader.h"
#include "view/board/CardImage.h"
#include "view/board/CardItem.h"
#include "view/board/CardItemsBuilder.h"
#include "view/board/CardItemsDeck.h"
#include "view/board/CardMove.h"
#include "view/board/CardShakerAnim.h"
#include "view/board/CardTemplate.h"
#include "view/board/ImageSettings.h"
#include "view/board/SmoothMovementManager.h"

#include <algorithm>
#include <stdexcept>

using SolitaireEngine::BoardObject;
using SolitaireEngine::IDebugCardInfo;

SolitaireStageViewHelperClass* SolitaireStageViewHelperClass::_instance = nullptr;

SolitaireStageViewHelperClass::SolitaireStageViewHelperClass() = default;

SolitaireStageViewHelperClass::~SolitaireStageViewHelperClass() {
    // Another view may have put itself in _instance from its own Awake; that one must stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

// Awake normally fills _instance. A call before that searches by object name, and a search that
// finds nothing is repeated on the next call, so a view created later is still found.
SolitaireStageViewHelperClass* SolitaireStageViewHelperClass::FindInstance() {
    if (_instance == nullptr) {
        if (rt::GameObject* holder = rt::GameObject::Find(OBJECT_NAME)) {
            _instance = holder->GetComponent<SolitaireStageViewHelperClass>();
        }
    }
    return _instance;
}

SolitaireStageViewHelperClass* SolitaireStageViewHelperClass::instance() {
    if (SolitaireStageViewHelperClass* found = FindInstance()) {
        return found;
    }
    throw std::runtime_error(std::string("No board view on \"") + OBJECT_NAME + "\"");
}

void SolitaireStageViewHelperClass::Awake() {
    _instance = this;
    rt::Input::SetMultiTouchEnabled(false);
}

void SolitaireStageViewHelperClass::Start() {
    // A manager set before Start is kept; the shared one is just the default.
    if (manager == nullptr) {
        manager = StageManager::Instance();
    }
    // The stock reports to the same stage manager as the cards.
    if (CardItemsDeck* deck = deckContainer.Get(); deck != nullptr && deck->manager == nullptr) {
        deck->manager = manager;
    }
    rt::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
}

// Registering an id a second time replaces the earlier entry.
void SolitaireStageViewHelperClass::Register(CardItem* card) {
    cardsOnStage[card->Id] = card;
}

// Goes by the id range, not by the isFoundation flag, so foundation bases must be given ids within
// it. Null answers false, which lets MoveCard ask about a card that has no root yet.
bool SolitaireStageViewHelperClass::IsFoundationBase(const CardItem* base) {
    return base != nullptr && base->Id >= CardItem::FIRST_FOUNDATION_ID &&
           base->Id <= CardItem::LAST_FOUNDATION_ID;
}

// ---- Set-up
// -------------------------------------------------------------------------------------------------

void SolitaireStageViewHelperClass::Init(int /*null_card*/, int deck_stack_holder,
                                         const std::array<int, 4>& foundation_stack_holder,
                                         const std::array<int, 7>& tableau_stack_holder,
                                         const std::vector<SolitaireEngine::Card>& startingCards,
                                         const DealContract& deal_contract) {
    rt::platform::Log::Write("Card Creation Step > SolitaireStageViewHelperClass");
    // Raised before the first card is placed, because setOffset would otherwise save the
    // half-built table for each card once the record counts as loaded.
    isNewGame = true;
    UpdateViewSettings();

    originCard->gameObject->SetActive(true);
    builder = std::make_unique<CardItemsBuilder>(originCard.Get(), deckContainer->gameObject);

    // Both bases go in before the cards: the rebuild branch below looks the stock's base up by id,
    // and getCardById throws for an unregistered one.
    Register(deckContainer->initDeck(deck_stack_holder));
    Register(deckContainer->initDeckFaceUp(WASTE_ID));

    IBoardMatchRecord& record = BoardLinks::MatchRecord();
    const bool rebuild = record.HasDataInMatch();
    // Runs backwards so that the first starting card ends on top of the stock. For a, b, c the
    // pile from the base up is c, b, a, and the deal, which takes from the top, sends out a first.
    for (auto it = startingCards.rbegin(); it != startingCards.rend(); ++it) {
        CardItem* card = builder->BuildNewCardItem(it->id, it->isOpened, it->suit, it->rank);
        card->attachListener(this);
        card->openCard(false);
        // With a match to continue, the card gets just a local position here and no links to a
        // pile. LoadContinueMatch runs further down, once the cards and the bases can be found by
        // id.
        if (rebuild) {
            setOffset(card, getCardById(deck_stack_holder), {0, 0});
        } else {
            MoveCard(card, stockStack->getChildestCard(), false, nullptr);
        }
        Register(card);
    }
    // The template is a source for the builder and is not registered, so lookups and loops over
    // cardsOnStage do not meet it.
    originCard->gameObject->SetActive(false);

    for (std::size_t i = 0; i < foundationStacks.size() && i < foundation_stack_holder.size(); ++i) {
        foundationStacks[i]->initCard(foundation_stack_holder[i], false, -1, -1);
        Register(foundationStacks[i].Get());
    }
    for (std::size_t i = 0; i < tableuStacks.size() && i < tableau_stack_holder.size(); ++i) {
        tableuStacks[i]->initCard(tableau_stack_holder[i], false, -1, -1);
        Register(tableuStacks[i].Get());
    }

    dealContract = deal_contract;
    // The drop radius is a multiple of the distance between the first two columns, so it follows
    // the size of the layout at this moment. With fewer than two columns the earlier value stays.
    if (tableuStacks.size() >= 2) {
        maxRadiusToAttach =
            RADIUS_TO_ATTACH_FACTOR * rt::Vector3::Distance(tableuStacks[0]->transform->Position(),
                                                            tableuStacks[1]->transform->Position());
    }

    if (rebuild) {
        record.LoadContinueMatch();
        BoardLinks::Hud().VisibleButtonComplete(false);
    } else {
        StartDeal(nullptr);
    }
    if (record.IsLoadSuccess()) {
        GameSettings::Instance().countDeckTurn = 0;
        PlayerPrefAPI::Set();
    }
}

// Deals again with the existing card objects and the contract kept from Init. The heap step has to
// come first: MoveToDeck builds on whatever lies on top of the stock, so cards left there would
// end up beneath the new pile.
void SolitaireStageViewHelperClass::Reset(const std::vector<int>& originCards,
                                          std::function<void()> callback) {
    isNewGame = true;
    MoveToHeap();
    MoveToDeck(originCards);
    // ShowDance switches the cards off, so they must be switched on again before a new deal.
    SetActiveCards(true);
    StartDeal(std::move(callback));
}

// layingOut goes up before the routine starts, leaving no gap in which the table looks ready;
// DealCards lowers it after its last step.
void SolitaireStageViewHelperClass::StartDeal(std::function<void()> callback) {
    layingOut = true;
    dealing = StartRoutine(DealCards(dealContract, 0, std::move(callback)));
}

void SolitaireStageViewHelperClass::MoveToHeap() {
    rt::GameObject* heap = bg ? bg->gameObject : gameObject;
    for (auto& [id, ref] : cardsOnStage) {
        CardItem* card = ref.Get();
        if (card == nullptr || card->isRoot) {
            continue;
        }
        // Both ends of a link are cleared, so the order of the loop does not matter. If the lower
        // card was handled first, its child link is already empty and the test fails harmlessly.
        if (CardItem* below = card->parentCard.Get(); below != nullptr && below->childCard() == card) {
            below->childCardNull();
        }
        card->gameObject->SetParent(heap, true);
        card->openCard(false);
        card->transform->SetLocalPosition(rt::Vector3(HEAP_X, 0, 0));
        card->parentCard = nullptr;
        card->childCardNull();
    }
}

// Goes from the last id to the first, as Init does, so the first id ends on top and is dealt
// first. Carrying the previous card along saves looking for the top of the pile at each step. An
// unknown id throws from getCardById.
void SolitaireStageViewHelperClass::MoveToDeck(const std::vector<int>& originCardsOrder) {
    CardItem* previous = stockStack->getChildestCard();
    for (auto it = originCardsOrder.rbegin(); it != originCardsOrder.rend(); ++it) {
        CardItem* card = getCardById(*it);
        MoveCard(card, previous, false, nullptr);
        previous = card;
    }
}

void SolitaireStageViewHelperClass::SetActiveCards(bool isActive) {
    for (auto& [id, ref] : cardsOnStage) {
        if (CardItem* card = ref.Get(); card != nullptr && !card->isRoot) {
            card->gameObject->SetActive(isActive);
        }
    }
}

void SolitaireStageViewHelperClass::RemoveCards() {
    for (auto& [id, ref] : cardsOnStage) {
        CardItem* card = ref.Get();
        if (card == nullptr) {
            continue;
        }
        if (card->isRoot) {
            // The card objects go at the end of the frame; a deal set up before then must not find them.
            card->childCardNull();
        } else {
            rt::GameObject::Destroy(card->gameObject);
        }
    }
    // Emptied at once although the objects last until the end of the frame, so lookups by id find
    // nothing until Init registers new cards.
    cardsOnStage.clear();
}

void SolitaireStageViewHelperClass::ResetView() {
    blinkCards.clear();
    BoardLinks::Hud().SetSolutionLayout(false);
}

void SolitaireStageViewHelperClass::UpdateViewSettings() {
    GameSettings& settings = GameSettings::Instance();
    const ImageSettings& images = ImageSettings::Instance();
    // Choices from a damaged or older record that name no existing style become the defaults, so that the
    // theme screens mark what the table shows.
    settings.visualCardFacesSet = images.FaceChoice(settings.visualCardFacesSet);
    settings.visualCardBacksSet = images.BackChoice(settings.visualCardBacksSet);
    settings.visualPlayBackgroundSet = images.BackgroundChoice(settings.visualPlayBackgroundSet);
    if (bg) {
        bg->SetSprite(images.Background(settings.visualPlayBackgroundSet));
    }
    bool anyCard = false;
    for (auto& [id, ref] : cardsOnStage) {
        if (CardItem* card = ref.Get(); card != nullptr && !card->isRoot) {
            card->UpdateCardBack();
            anyCard = true;
        }
    }
    // On a first Init no card is registered yet, so the template takes the chosen back before the
    // cards are built from it.
    if (!anyCard && originCard) {
        originCard->UpdateCardBack();
    }
    BoardLinks::Hud().SetStatusBars(settings.isMoveTimeSet, settings.isScoreSet);
    if (refreshOrientationLayout) {
        refreshOrientationLayout();
    }
}

// ---- Lookup
// ---------------------------------------------------------------------------------------------------

CardItem* SolitaireStageViewHelperClass::FindCardItem(int id) const {
    // Null stands both for an id that is not registered and for a registered card that has since
    // been destroyed.
    const auto found = cardsOnStage.find(id);
    return found != cardsOnStage.end() ? found->second.Get() : nullptr;
}

CardItem* SolitaireStageViewHelperClass::getCardById(int id) const {
    if (CardItem* card = FindCardItem(id)) {
        return card;
    }
    throw std::out_of_range("Can't find card with id " + std::to_string(id));
}

bool SolitaireStageViewHelperClass::hasCardById(int id) const {
    return FindCardItem(id) != nullptr;
}

// ---- Placement
// ------------------------------------------------------------------------------------------------

void SolitaireStageViewHelperClass::MoveCard(CardItem* cardFrom, CardItem* cardTo, bool animation,
                                             std::function<void()> onPlaced) {
    // Worked out before attachCard, which changes the card's root. A card from a column to a
    // foundation earns the salute; one from foundation to foundation does not.
    const bool saluteDue = GameSettings::Instance().isEffectSet && IsFoundationBase(cardTo->getRootCard()) &&
                           !IsFoundationBase(cardFrom->getRootCard());
    // The links change at once, even for an animated move, so the rules read the new board while
    // the picture is still on its way.
    attachCard(cardFrom, cardTo);
    // The card takes over the spacing of the pile it joins, so that a card laid on it later is
    // stepped by the same amount.
    cardFrom->offsetForAllChilds = cardTo->offsetForAllChilds;
    cardFrom->offsetForAllChildsOpened = cardTo->offsetForAllChildsOpened;
    const rt::Vector2 offset = GetOffset(cardTo);
    // The salute and onPlaced belong to the animated path; a card placed directly triggers
    // neither.
    if (!animation) {
        setOffset(cardFrom, cardTo, offset);
        return;
    }
    SetTopLayerFor(cardFrom);
    // Held as Refs because either card may be destroyed during the glide. The end of the move then
    // does nothing, and onPlaced is not called.
    rt::Ref<CardItem> from(cardFrom);
    rt::Ref<CardItem> to(cardTo);
    auto* mover = cardFrom->gameObject->GetComponent<CardMove>();
    mover->Move(cardFrom->Id, cardFrom->gameObject, cardTo->gameObject, offset,
                [this, from, to, offset, saluteDue, onPlaced = std::move(onPlaced)] {
                    if (!from || !to) {
                        return;
                    }
                    setOffset(from.Get(), to.Get(), offset);
                    if (saluteDue) {
                        from->showSalute();
                    }
                    if (onPlaced) {
                        onPlaced();
                    }
                });
}

void SolitaireStageViewHelperClass::attachCard(CardItem* card, CardItem* cardTo) {
    // The old parent lets go before the new link is made. In this order a card put back on the
    // same parent keeps its link, as setChildCard sets it again below.
    if (CardItem* below = card->parentCard.Get()) {
        below->childCardNull();
    }
    card->gameObject->SetParent(cardTo->gameObject, true);
    SetTopLayerFor(cardTo);
    cardTo->setChildCard(card);
    if (cardTo->isRoot) {
        // Every card of the moved group now lies in this pile, not only the one put on the base.
        card->rootCard = cardTo;
        for (CardItem* above : card->getChildCardsList()) {
            above->rootCard = cardTo;
        }
    } else {
        // Read after setChildCard, so the list already holds the moved card and those above it,
        // and they take the root of the pile they joined.
        for (CardItem* above : cardTo->getChildCardsList()) {
            above->rootCard = cardTo->rootCard;
        }
    }
    card->parentCard = cardTo;
    if (CardItemsDeck::instance != nullptr) {
        CardItemsDeck::instance->updateDeckOffsets(true);
    }
}

// Changes the game object's parent alone; parentCard, rootCard and the child links stay, so the
// rules still see the card in its old place.
void SolitaireStageViewHelperClass::attachCard(CardItem* card, rt::GameObject* parent) {
    card->gameObject->SetParent(parent, true);
}

// Raises the base of the pile rather than the card, so the whole pile is drawn over its
// neighbours.
void SolitaireStageViewHelperClass::SetTopLayerFor(CardItem* card) {
    card->getRootCard()->gameObject->SetAsLastSibling();
}

// The first card lies exactly on its base. Further up, the state of the card below decides: a
// face-up one uses the opened offset, a face-down one the other, whichever way the moved card
// faces.
rt::Vector2 SolitaireStageViewHelperClass::GetOffset(CardItem* cardTo) const {
    if (cardTo->isRoot) {
        return {0, 0};
    }
    return cardTo->isOppened ? cardTo->offsetForAllChildsOpened : cardTo->offsetForAllChilds;
}

// Places the card and, beyond what the name says, saves the match. Spacing, cards, moves, time and
// score are handled only when the record has loaded and isNewGame is down, so set-up and dealing
// stop at the early return.
void SolitaireStageViewHelperClass::setOffset(CardItem* cardFrom, CardItem* cardTo, rt::Vector2 offset) {
    cardFrom->transform->SetLocalPosition(rt::Vector3(offset.x, offset.y, 0));
    IBoardMatchRecord& record = BoardLinks::MatchRecord();
    if (!record.IsLoadSuccess() || isNewGame) {
        return;
    }
    for (CardItem* card : {cardTo, cardFrom}) {
        CardItem* root = card->rootCard.Get();
        if (root != nullptr && root->isTableu) {
            if (auto* spacing = root->gameObject->GetComponent<BetweenDistanceCard>()) {
                spacing->CheckDistanceCard(false);
            }
        }
    }
    record.SaveDataCardInMatch(false);
    const IBoardGameStatus& status = BoardLinks::GameStatus();
    record.SaveTimeAndMove(status.Moves(), status.ClockSeconds(), status.Score());
}

// Puts a card back at its proper step above its parent without relinking or saving, for use after
// offsets have changed. A card without a parent stays where it is.
void SolitaireStageViewHelperClass::updateOffset(CardItem* cardFrom, bool anim) {
    CardItem* below = cardFrom->getParentCard();
    if (below == nullptr) {
        return;
    }
    const rt::Vector2 offset = GetOffset(below);
    if (anim) {
        cardFrom->gameObject->GetComponent<CardMove>()->Move(cardFrom->Id, cardFrom->gameObject,
                                                             below->gameObject, offset, nullptr);
    } else {
        cardFrom->transform->SetLocalPosition(rt::Vector3(offset.x, offset.y, 0));
    }
}

// ---- Scale and spacing
// ----------------------------------------------------------------------------------------

float SolitaireStageViewHelperClass::RatioResolution() {
    // Long side over short side, so turning the screen does not change it: 1920 by 1080 and 1080
    // by 1920 both give about 1.78. A screen of size zero gives 1.
    const float w = static_cast<float>(rt::Screen::Width());
    const float h = static_cast<float>(rt::Screen::Height());
    const float shortSide = std::min(w, h);
    return shortSide > 0 ? std::max(w, h) / shortSide : 1.0f;
}

rt::Vector2 SolitaireStageViewHelperClass::ConvertSizeCard(bool isPortrait) const {
    // The scale is a wanted card width divided by this unscaled width; the template's constant
    // steps in while there is no foundation to measure.
    const float baseWidth = foundationStacks.empty() || !foundationStacks[0]
                                ? CardTemplate::CARD_SIZE.x
                                : foundationStacks[0]->transform->GetRect().width;
    float result = 1;
    if (isPortrait) {
        // A portrait size of 90 by 120 over a base width of 180 gives 90 / 180 = 0.5 on both axes,
        // which keeps the card's proportions.
        result = std::min(sizeCardPortrait.width, sizeCardPortrait.height) / baseWidth;
        return {result, result};
    }
    const float s = sizeCardLandSpace.width;
    result = s / baseWidth;
    const float screenHeight = static_cast<float>(rt::Screen::Height());
    const float templateHeight = originCard ? originCard->transform->GetRect().height : 0;
    // The combined height of the foundations at this scale. Without a template it is 0, and the
    // scale from the width stands.
    const float column = result * templateHeight * static_cast<float>(foundationStacks.size());
    if (s > LANDSCAPE_LARGE_CARD && column > screenHeight - 0.15f * screenHeight) {
        const float q = column / (screenHeight - 0.1f * screenHeight);
        result = q >= 1 ? q : RatioResolution();
    }
    result = std::min(result, LANDSCAPE_CARD_CAP);
    return {result, result};
}

// Scales the bases alone; the cards hang beneath them as child objects and take the scale from
// there.
void SolitaireStageViewHelperClass::ScaleCard(bool isPortrait) {
    const rt::Vector2 scale = ConvertSizeCard(isPortrait);
    const rt::Vector3 local(scale.x, scale.y, 1);
    for (auto& base : tableuStacks) {
        base->transform->SetLocalScale(local);
    }
    for (auto& base : foundationStacks) {
        base->transform->SetLocalScale(local);
    }
    containerStack->transform->SetLocalScale(local);
    stockStack->transform->SetLocalScale(local);
}

void SolitaireStageViewHelperClass::SetDistanceBetweenCard(bool resetLength) {
    for (auto& base : tableuStacks) {
        if (auto* spacing = base->gameObject->GetComponent<BetweenDistanceCard>()) {
            spacing->CheckDistanceCard(resetLength);
        }
    }
}

// ---- Match, medal, dance, faces
// -------------------------------------------------------------------------------

void SolitaireStageViewHelperClass::SaveAllCardInMatch(CardItem* /*cardFrom*/, CardItem* /*cardTo*/) {
    IBoardMatchRecord& record = BoardLinks::MatchRecord();
    record.ClearDataGroup();
    // The order is fixed: columns, foundations, stockStack, containerStack. Whatever reads the
    // groups back by position depends on it, and a base without a CardHeader adds no group, which
    // moves the later ones up.
    std::vector<CardItem*> bases;
    for (auto& base : tableuStacks) {
        bases.push_back(base.Get());
    }
    for (auto& base : foundationStacks) {
        bases.push_back(base.Get());
    }
    bases.push_back(stockStack.Get());
    bases.push_back(containerStack.Get());
    for (CardItem* base : bases) {
        if (auto* header = base->gameObject->GetComponent<CardHeader>()) {
            record.AddDataGroup(header->GetAllChildCard(false));
        }
    }
}

void SolitaireStageViewHelperClass::SaveMedalCurrentMonth() {
    const GameSettings& settings = GameSettings::Instance();
    const std::string key = CalendarIOManager::RankingKey(
        settings.calendarGameDay - 1, settings.calendarGameMonth, settings.calendarGameYear);
    auto& store = rt::platform::PreferenceStore::Current();
    // Saving twice for the same day writes 1 to the same key again, so nothing adds up.
    store.SetInt(key, 1);
    store.Save();
}

void SolitaireStageViewHelperClass::ShowDance(std::function<void()> action) {
    // Whichever comes first, the tap or the dance's own end, runs the action; the later one only tidies up.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    // The HUD and the dance each receive a copy of this lambda. The shared pointer makes both
    // copies see one action; captured directly, it would be copied and could run twice.
    auto onEnd = [pending] {
        BoardLinks::Hud().HideTriggers();
        BoardLinks::Dance().Hide();
        if (*pending) {
            // The action is taken out and cleared before it runs, so a second onEnd, even one
            // raised from inside the action, finds nothing to run.
            auto run = std::move(*pending);
            *pending = nullptr;
            run();
        }
    };
    BoardLinks::Hud().SetTriggerFull(true, onEnd);
    SetActiveCards(false);
    // With fewer than four foundations the remaining places stay null.
    std::array<CardItem*, 4> piles{};
    for (std::size_t i = 0; i < piles.size() && i < foundationStacks.size(); ++i) {
        piles[i] = foundationStacks[i].Get();
    }
    BoardLinks::Dance().Show(piles, onEnd);
}

void SolitaireStageViewHelperClass::ChangeCardFace() {
    for (auto& [id, ref] : cardsOnStage) {
        CardItem* card = ref.Get();
        if (card == nullptr || card->isRoot) {
            continue;
        }
        if (auto* face = card->gameObject->GetComponent<CardImage>()) {
            // Ranks start at 1 and the picture index at 0: an ace of rank 1 asks for picture 0, a
            // king of rank 13 for picture 12.
            face->SetCard(card->Suit, card->Rank - 1);
        }
    }
    // The columns step as far as the new style's corner index needs.
    SetDistanceBetweenCard(true);
}

// ---- Touch
// ----------------------------------------------------------------------------------------------------

void SolitaireStageViewHelperClass::touchAnywhere() {
    if (manager != nullptr) {
        manager->OnClickAnywhere();
    }
}

void SolitaireStageViewHelperClass::pressByVoid() {
    touchAnywhere();
}

void SolitaireStageViewHelperClass::pressByDeck() {
    touchAnywhere();
}

void SolitaireStageViewHelperClass::pressByCard(CardItem* targetCard) {
    // A press during the deal is dropped whole: the stage manager hears nothing of it and the
    // order of the piles stays as the deal has set it.
    if (IsDealing()) {
        return;
    }
    touchAnywhere();
    SetTopLayerFor(targetCard);
}

void SolitaireStageViewHelperClass::clickByCard(CardItem* clicked) {
    // AutoMoveCardRoutine taps through here too, so its taps obey the same conditions as the
    // player's.
    if (clicked == nullptr || !clicked->isOppened || IsDealing()) {
        return;
    }
    GameSettings::Instance().isSolutionMode = false;
    // The first action ends the new-game state; from here on setOffset saves the match after a
    // placement.
    isNewGame = false;
    if (manager != nullptr) {
        CardItem* below = clicked->parentCard.Get();
        // -1 tells the manager that the card lies on nothing.
        manager->OnClickCard(clicked->Id, below != nullptr ? below->Id : -1);
    }
}

void SolitaireStageViewHelperClass::startDragCard(CardItem* clicked) {
    if (clicked == nullptr || !clicked->isOppened || IsDealing()) {
        return;
    }
    isNewGame = false;
    GameSettings::Instance().isSolutionMode = false;
    // Clicks on this card stay off for the length of the drag; endDragCard switches them on again.
    clicked->setAllowClick(false);
    // The drag is remembered in lastParent and clickedLast. The later drag calls work from these
    // and not from their arguments, so a drag refused above has no effect there.
    lastParent = clicked->getParentCard();
    clickedLast = clicked;
    BoardLinks::Hud().SetTriggerLess(true);
}

void SolitaireStageViewHelperClass::dragCard(rt::Vector2 position) {
    CardItem* dragged = clickedLast.Get();
    if (dragged == nullptr) {
        return;
    }
    // The card is not positioned here: CardMove is put into its dragging state, and touchPoint is
    // set to the reported position.
    dragged->gameObject->GetComponent<CardMove>()->MoveDragCard(true);
    if (rt::GameObject* point = touchPoint.Get()) {
        point->Transform().SetPosition(rt::Vector3(position.x, position.y, 0));
    }
}

void SolitaireStageViewHelperClass::endDragCard(CardItem* /*clicked*/) {
    CardItem* dragged = clickedLast.Get();
    // No card is remembered when startDragCard refused the drag, and then no drop is reported.
    if (dragged == nullptr || !dragged->isOppened) {
        return;
    }
    dragged->setAllowClick(true);
    dragged->gameObject->GetComponent<CardMove>()->MoveDragCard(false);
    BoardLinks::Hud().SetTriggerLess(false);
    const std::vector<int> candidates = getNearestCards(dragged);
    CardItem* parent = lastParent.Get();
    // Cleared before the drop is reported, so a dragCard arriving during that call finds no card
    // to move.
    clickedLast = nullptr;
    if (manager != nullptr) {
        manager->OnDropCard(dragged->Id, parent != nullptr ? parent->Id : -1, candidates,
                            dragged->gameObject);
    }
}

// An empty pile answers with its own base, which makes it a drop target as well. Foundations come
// before columns, and getNearestCards keeps this order for equal distances.
std::vector<CardItem*> SolitaireStageViewHelperClass::getChildestCardsInStage() const {
    std::vector<CardItem*> tops;
    for (auto& base : foundationStacks) {
        tops.push_back(base->getChildestCard());
    }
    for (auto& base : tableuStacks) {
        tops.push_back(base->getChildestCard());
    }
    return tops;
}

std::vector<int> SolitaireStageViewHelperClass::getNearestCards(CardItem* card) {
    struct Candidate {
        float distance;
        int id;
    };
    std::vector<Candidate> near;
    CardItem* ownPile = card->getRootCard();
    const rt::Vector3 from = card->transform->Position();
    for (CardItem* top : getChildestCardsInStage()) {
        // The card's own pile is left out. Its top may be the dragged card itself, which at
        // distance 0 would win over the real targets.
        if (top->getRootCard() == ownPile) {
            continue;
        }
        near.push_back({rt::Vector3::Distance(top->transform->Position(), from), top->Id});
    }
    // Equal distances keep the order of the piles.
    std::stable_sort(near.begin(), near.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    // The ids come out nearest first. With a radius of 150, tops at distances 40, 160 and 90 give
    // the ids of the ones at 40 and 90. A top at exactly the radius is not taken.
    std::vector<int> ids;
    for (const Candidate& c : near) {
        if (c.distance < maxRadiusToAttach) {
            ids.push_back(c.id);
        }
    }
    return ids;
}

void SolitaireStageViewHelperClass::GetCardAutoMove() {
    cardItemAutoMove.clear();
    for (auto& base : tableuStacks) {
        // An empty column is passed over, since getChildestCard would return the base there.
        if (base->hasChildCard()) {
            cardItemAutoMove.emplace_back(base->getChildestCard());
        }
    }
}

void SolitaireStageViewHelperClass::AutoMoveCard(std::function<void()> onEnd) {
    StartRoutine(AutoMoveCardRoutine(std::move(onEnd)));
}

// Serves AutoMoveCardRoutine as its measure of progress: a pass that leaves this number unchanged
// ends the automatic finish.
int SolitaireStageViewHelperClass::FoundationCardCount() const {
    int count = 0;
    for (const auto& base : foundationStacks) {
        if (base) {
            count += static_cast<int>(base->getChildCardsList().size());
        }
    }
    return count;
}

// Works in passes: note the top card of each filled column, wait, then tap them one after another.
// If three tops are tapped and one reaches a foundation, the count rises by one and another pass
// follows; if none does, onEnd is called and the loop stops.
rt::Routine SolitaireStageViewHelperClass::AutoMoveCardRoutine(std::function<void()> onEnd) {
    activeAutoMove = true;
    while (activeAutoMove) {
        GetCardAutoMove();
        co_await rt::Wait::Seconds(AUTO_MOVE_POLL);
        // A copy, because the member list can be refilled while this routine waits between taps.
        const std::vector<rt::Ref<CardItem>> pass = cardItemAutoMove;
        // attachCard relinks a card as soon as its move starts, so comparing counts works even
        // while pictures are still gliding.
        const int raisedBefore = FoundationCardCount();
        for (const rt::Ref<CardItem>& card : pass) {
            co_await rt::Wait::Seconds(AUTO_MOVE_TAP);
            // A new deal clears the flag, possibly during the wait. The routine then ends quietly
            // without calling onEnd.
            if (!activeAutoMove) {
                break;
            }
            if (GameSettings::Instance().isSoundSet) {
                BoardLinks::Sound().Play(IBoardSound::Clip::TouchCard);
            }
            if (card) {
                clickByCard(card.Get());
            }
        }
        // A pass that raised nothing would only shuffle cards between columns for ever: the table is cleared
        // or cannot be finished by taps, and the player gets the board back.
        if (activeAutoMove && FoundationCardCount() == raisedBefore) {
            activeAutoMove = false;
            if (onEnd) {
                onEnd();
            }
        }
    }
}

// ---- View operations
// ------------------------------------------------------------------------------------------

void SolitaireStageViewHelperClass::TurnCard(CardItem* card, bool isOpen) {
    if (!isOpen) {
        card->openCard(false);
        return;
    }
    // isOppened is set below before the picture turns, so a second call during the delay stops
    // here and does not queue another flip.
    if (card->isOppened) {
        return;
    }
    // Face up for the rules and the consistency checks at once, as in the engine; the picture turns over
    // after the delay, unless the card has been turned back down by then.
    card->isOppened = true;
    const float delay = GameSettings::Instance().isSolutionMode ? FLIP_DELAY_SOLUTION : FLIP_DELAY;
    rt::Ref<CardItem> target(card);
    card->Invoke(delay, [target] {
        if (target && target->isOppened) {
            target->openCardAnim(true);
        }
    });
}

void SolitaireStageViewHelperClass::ShakeCard(CardItem* card) {
    if (auto* shaker = card->gameObject->GetComponent<CardShakerAnim>()) {
        shaker->Shake();
    }
}

void SolitaireStageViewHelperClass::ShowMoveHint(CardItem* cardFrom, CardItem* cardTo,
                                                 CardItem* /*parentCard*/) {
    // A hint leaves the links alone: the card glides to the target's place and is then set back on
    // its own parent. Clicks on it are off meanwhile.
    cardFrom->setAllowClick(false);
    SetTopLayerFor(cardFrom);
    IBoardHud& hud = BoardLinks::Hud();
    hud.VisibleButtonsAction(false);
    // The timer brings the buttons back even if the card is destroyed during the glide, in which
    // case the callback returns before it reaches them.
    Invoke(HINT_BUTTONS_BACK, [] { BoardLinks::Hud().VisibleButtonsAction(true); });
    rt::Ref<CardItem> from(cardFrom);
    cardFrom->gameObject->GetComponent<CardMove>()->Move(cardFrom->Id, cardFrom->gameObject,
                                                         cardTo->gameObject, GetOffset(cardTo), [this, from] {
                                                             CardItem* card = from.Get();
                                                             if (card == nullptr) {
                                                                 return;
                                                             }
                                                             // The parent is looked up at the end of the glide,
                                                             // not remembered from its start, so a card relinked
                                                             // in the meantime lands in its new place.
                                                             if (CardItem* below = card->parentCard.Get()) {
                                                                 setOffset(card, below, GetOffset(below));
                                                             }
                                                             card->setAllowClick(true);
                                                             BoardLinks::Hud().VisibleButtonsAction(true);
                                                         });
}

void SolitaireStageViewHelperClass::HighlightCard(CardItem* card) {
    blinkStack(card, true);
}

void SolitaireStageViewHelperClass::blinkStack(CardItem* card, bool b) {
    if (card == nullptr) {
        throw std::invalid_argument("Can't blink card is null!");
    }
    if (!b) {
        return;
    }
    // The card is added by itself because getChildCardsList holds just the cards above it.
    blinkCards.emplace_back(card);
    for (CardItem* above : card->getChildCardsList()) {
        blinkCards.emplace_back(above);
    }
}

void SolitaireStageViewHelperClass::UnblinkAll() {
    // A single destroyed card empties the whole list with a warning, because blinkStack throws on
    // null and would break off the loop below.
    const bool holdsDestroyed =
        std::any_of(blinkCards.begin(), blinkCards.end(), [](const rt::Ref<CardItem>& c) { return !c; });
    if (holdsDestroyed) {
        blinkCards.clear();
        rt::platform::Log::Warn("Detected null reference in blink cards. List forced cleared!");
    }
    for (const rt::Ref<CardItem>& card : blinkCards) {
        blinkStack(card.Get(), false);
    }
    blinkCards.clear();
}

// The contract and the callback are taken by value: the routine goes on after its caller has
// returned, and references could dangle after the first wait.
rt::Routine SolitaireStageViewHelperClass::DealCards(DealContract contract, float waitTime,
                                                     std::function<void()> callback) {
    IBoardHud& hud = BoardLinks::Hud();
    GameSettings& settings = GameSettings::Instance();
    hud.VisibleButtonsAction(false);
    settings.countDeckTurn = 0;
    if (movementManager) {
        movementManager->SetMovingSpeed(SmoothMovementManager::Speed::Deal);
    }
    // Stops an automatic finish left over from the game before, whose taps would otherwise go on
    // during the new one.
    activeAutoMove = false;
    if (settings.isSoundSet) {
        BoardLinks::Sound().Play(IBoardSound::Clip::StartNew);
    }
    hud.VisibleButtonComplete(false);
    hud.UpdateGameModeLabel();
    co_await rt::Wait::Seconds(waitTime);

    hud.SetTriggerFull(true, nullptr);
    // Deals column by column, not row by row: the rows of column 0 are finished before column 1
    // begins. When there are columns, the contract needs at least one row, as its first row gives
    // the width.
    for (std::size_t c = 0; c < tableuStacks.size() && c < contract[0].size(); ++c) {
        for (std::size_t r = 0; r < contract.size(); ++r) {
            const std::string& cell = contract[r][c];
            // "0" deals a card face down and "1" face up; another value gives neither card nor
            // pause. A column reading "0", "0", "1" gets two hidden cards with an open one on top.
            if (cell != "0" && cell != "1") {
                continue;
            }
            CardItem* top = stockStack->getChildestCard();
            // An empty stock returns its own base as the top, and the base must not be dealt away.
            if (top != stockStack.Get()) {
                DealOneCard(top, tableuStacks[c]->getChildestCard(), cell == "1");
            }
            co_await rt::Wait::Seconds(DEAL_STEP);
        }
    }
    hud.HideTriggers();
    // Lowered before the callback, so that code run from there finds the laying out finished.
    layingOut = false;
    if (callback) {
        callback();
    }
    // The last cards may still be gliding at this point, so the buttons return after a further
    // pause.
    co_await rt::Wait::Seconds(DEAL_SETTLE);
    hud.VisibleButtonsAction(true);
    co_await rt::Wait::NextFrame();
}

void SolitaireStageViewHelperClass::DealOneCard(CardItem* card, CardItem* cardTo, bool isFaceUp) {
    if (CardItem* below = card->parentCard.Get()) {
        below->childCardNull();
    }
    rt::Ref<CardItem> dealt(card);
    // The card turns over once its glide has ended, not when it leaves the stock.
    MoveCard(card, cardTo, true, [dealt, isFaceUp] {
        if (isFaceUp && dealt) {
            dealt->openCardAnim(true);
        }
    });
}

// ---- Consistency checks
// ---------------------------------------------------------------------------------------

IDebugCardInfo::Rank SolitaireStageViewHelperClass::getDebugRank(CardItem* card) const {
    // Checked before the cast, which would otherwise turn a bad number into a Rank value without
    // complaint.
    if (card->Rank < 1 || card->Rank > 13) {
        throw std::invalid_argument("Can't parse card item rank!");
    }
    return static_cast<IDebugCardInfo::Rank>(card->Rank);
}

IDebugCardInfo::Suit SolitaireStageViewHelperClass::getDebugSuit(CardItem* card) const {
    if (card->Suit < 0 || card->Suit > 3) {
        throw std::invalid_argument("Can't parse card item suit!");
    }
    return static_cast<IDebugCardInfo::Suit>(card->Suit);
}

IDebugCardInfo::Zone SolitaireStageViewHelperClass::getDebugZone(CardItem* card) const {
    CardItem* base = card->FirstCard();
    // isDeck holds for the stock and the waste alike, so both report the zone Deck; the zone index
    // tells them apart, with 0 for the stock.
    if (base->isFoundation) {
        return IDebugCardInfo::Zone::Foundation;
    }
    return base->isDeck ? IDebugCardInfo::Zone::Deck : IDebugCardInfo::Zone::Tableu;
}

int SolitaireStageViewHelperClass::getDebugZoneIndex(CardItem* card) const {
    return card->FirstCard()->debugZoneIndex;
}

int SolitaireStageViewHelperClass::getDebugIndexInStack(CardItem* card) const {
    CardItem* base = card->FirstCard();
    const std::vector<CardItem*> pile = base->getChildCardsList();
    const auto found = std::find(pile.begin(), pile.end(), card);
    if (found == pile.end()) {
        return -1;
    }
    // Positions count up from the base, except in the stock, where they count down from the top.
    // In a stock of 24 the card on the base gets 24 - 1 - 0 = 23 and the top card 0.
    const int fromBottom = static_cast<int>(found - pile.begin());
    const bool stock = base->isDeck && base->debugZoneIndex == 0;
    return stock ? static_cast<int>(pile.size()) - 1 - fromBottom : fromBottom;
}

// Bases and destroyed cards are left out. A card with an impossible rank or suit throws, so the
// caller gets either the complete list or none.
std::vector<IDebugCardInfo> SolitaireStageViewHelperClass::GetAllCards() const {
    std::vector<IDebugCardInfo> cards;
    for (auto& [id, ref] : cardsOnStage) {
        CardItem* card = ref.Get();
        if (card == nullptr || card->isRoot) {
            continue;
        }
        IDebugCardInfo info;
        info.id = card->Id;
        info.isOpen = card->isOppened;
        info.rank = getDebugRank(card);
        info.suit = getDebugSuit(card);
        info.zone = getDebugZone(card);
        info.zoneIndex = getDebugZoneIndex(card);
        info.cardIndexInStack = getDebugIndexInStack(card);
        cards.push_back(info);
    }
    return cards;
}

// ---- The board as the rules read it
// ---------------------------------------------------------------------------

std::optional<BoardObject> SolitaireStageViewHelperClass::FindObject(int id) const {
    CardItem* card = FindCardItem(id);
    if (card == nullptr) {
        return std::nullopt;
    }
    BoardObject object;
    object.id = card->Id;
    // A base reports -1 for rank and suit whatever its card fields hold, and a missing parent is
    // likewise -1, so readers must test for it before using the value.
    object.rank = card->isRoot ? -1 : card->Rank;
    object.suit = card->isRoot ? -1 : card->Suit;
    object.isOpened = card->isOppened;
    object.isRoot = card->isRoot;
    object.isDeck = card->isDeck;
    CardItem* below = card->parentCard.Get();
    object.parentId = below != nullptr ? below->Id : -1;
    object.hasChildCard = card->hasChildCard();
    CardItem* base = card->FirstCard();
    object.rootId = base->Id;
    object.isFoundation = base->isFoundation;
    return object;
}

std::vector<BoardObject> SolitaireStageViewHelperClass::GetPile(int holderId) const {
    std::vector<BoardObject> pile;
    CardItem* base = FindCardItem(holderId);
    // An unknown id, or that of an ordinary card, gives an empty list; an empty pile gives a list
    // with just its base.
    if (base == nullptr || !base->isRoot) {
        return pile;
    }
    // The base is entry 0 and the cards follow from the bottom up, so the last entry is the top
    // card.
    for (CardItem* c = base; c != nullptr; c = c->childCard()) {
        // The result is used without a test, so a card linked into a pile must also be registered
        // in cardsOnStage.
        pile.push_back(*FindObject(c->Id));
    }
    return pile;
}

std::vector<int> SolitaireStageViewHelperClass::GetFoundationHolders() const {
    std::vector<int> ids;
    for (auto& base : foundationStacks) {
        ids.push_back(base->Id);
    }
    return ids;
}

std::vector<int> SolitaireStageViewHelperClass::GetTableauHolders() const {
    std::vector<int> ids;
    for (auto& base : tableuStacks) {
        ids.push_back(base->Id);
    }
    return ids;
}

int SolitaireStageViewHelperClass::GetStockHolder() const {
    return stockStack->Id;
}

int SolitaireStageViewHelperClass::GetWasteHolder() const {
    return WASTE_ID;
}

void SolitaireStageViewHelperClass::SetDeckImage(bool canTurn) {
    if (CardItemsDeck* deck = deckContainer.Get()) {
        deck->SetDeckImage(canTurn);
    }
}

void SolitaireStageViewHelperClass::SetSpeed(MovementSpeed speed) {
    // Without a movement manager on the board the request is simply dropped.
    if (SmoothMovementManager* speeds = movementManager.Get()) {
        speeds->SetMovingSpeed(static_cast<SmoothMovementManager::Speed>(speed));
    }
}
