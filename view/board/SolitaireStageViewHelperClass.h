#pragma once

#include "runtime/RoutineHandle.h"

#include "commands/DealContract.h"
#include "engine/Card.h"
#include "engine/IBoard.h"
#include "engine/IDebugCardInfo.h"
#include "game/IDebugGame.h"
#include "game/IStageViewHelper.h"
#include "runtime/Component.h"
#include "runtime/Rect.h"
#include "runtime/Ref.h"
#include "runtime/Routine.h"
#include "runtime/Vector2.h"
#include "view/board/ICardItemActions.h"
#include "view/layout/ICardScaler.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class GameObject;
class Image;
} // namespace rt
class CardItem;
class CardItemsBuilder;
class CardItemsDeck;
class DanceIniter;
class ICardActions;
class SmoothMovementManager;

// The board view: creates the card objects of a deal, keeps them by id, places each card on the card or base
// beneath it, lays out the waste fan, takes the cards' touches, and hands the board to the win dance. The
// rules read the board through IBoard; the consistency checks through GetAllCards.
class SolitaireStageViewHelperClass : public rt::Component,
                                      public ICardItemActions,
                                      public SolitaireEngine::IBoard,
                                      public IStageViewHelper,
                                      public IDebugGame,
                                      public SmartOrientation::ICardScaler {
public:
    static constexpr int rangeBetweenOpenCard = -90;
    static constexpr int rangeBetweenCloseCard = -40;
    static constexpr const char* OBJECT_NAME = "Stage Vew Helper";
    static constexpr int WASTE_ID = -300;
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr float START_RADIUS_TO_ATTACH = 90.0f;
    static constexpr float RADIUS_TO_ATTACH_FACTOR = 1.5f;
    static constexpr float DEAL_STEP = 0.03f;
    static constexpr float DEAL_SETTLE = 0.1f;
    static constexpr float FLIP_DELAY = 0.02f;
    static constexpr float FLIP_DELAY_SOLUTION = 0.23f;
    static constexpr float HINT_BUTTONS_BACK = 0.2f;
    static constexpr float AUTO_MOVE_POLL = 0.02f;
    static constexpr float AUTO_MOVE_TAP = 0.05f;
    static constexpr float HEAP_X = 10000.0f;
    static constexpr float LANDSCAPE_LARGE_CARD = 199.0f;
    static constexpr float LANDSCAPE_CARD_CAP = 1.2f;

    // The component on the object "Stage Vew Helper", found on first use; throws std::runtime_error when the
    // scene has none.
    static SolitaireStageViewHelperClass* instance();
    // The same, or null.
    static SolitaireStageViewHelperClass* FindInstance();

    SolitaireStageViewHelperClass();
    ~SolitaireStageViewHelperClass() override;

    rt::Ref<CardItem> originCard;
    rt::Ref<CardItemsDeck> deckContainer;
    std::vector<rt::Ref<CardItem>> foundationStacks;
    std::vector<rt::Ref<CardItem>> tableuStacks;
    rt::Ref<CardItem> stockStack;
    rt::Ref<CardItem> containerStack;
    rt::Ref<SmoothMovementManager> movementManager;
    rt::Ref<DanceIniter> dance;
    bool isNewGame = false;
    float maxRadiusToAttach = START_RADIUS_TO_ATTACH;
    rt::Ref<rt::GameObject> touchPoint;
    ICardActions* manager = nullptr;
    std::unique_ptr<CardItemsBuilder> builder;
    std::map<int, rt::Ref<CardItem>> cardsOnStage;
    rt::Ref<rt::Image> bg;
    DealContract dealContract{};
    rt::Ref<CardItem> lastParent;
    rt::Ref<CardItem> clickedLast;
    bool ableToAttachBack = true;
    std::vector<rt::Ref<CardItem>> blinkCards;
    rt::Rect sizeCardPortrait;
    rt::Rect sizeCardLandSpace;
    std::vector<rt::Ref<CardItem>> cardItemAutoMove;
    bool activeAutoMove = false;
    // Refreshes the board's orientation layout after the display settings change; set by the layout.
    std::function<void()> refreshOrientationLayout;

    const std::vector<rt::Ref<CardItem>>& GetTableuStacks() const { return tableuStacks; }
    const std::vector<rt::Ref<CardItem>>& GetFoundationStacks() const { return foundationStacks; }
    CardItemsDeck* GetDeckContainer() const { return deckContainer.Get(); }
    CardItem* GetDeckStack() const { return containerStack.Get(); }
    CardItem* GetStockStack() const { return stockStack.Get(); }

    void Awake() override;
    void Start() override;

    // Set-up of a new game. null_card is not used.
    void Init(int null_card, int deck_stack_holder, const std::array<int, 4>& foundation_stack_holder,
              const std::array<int, 7>& tableau_stack_holder,
              const std::vector<SolitaireEngine::Card>& startingCards, const DealContract& deal_contract);
    // Deals the same game again from the card ids in dealt order.
    void Reset(const std::vector<int>& originCards, std::function<void()> callback);

    // Throws std::out_of_range("Can't find card with id " + id) for an id that is not on the board.
    CardItem* getCardById(int id) const;
    CardItem* FindCardItem(int id) const;
    bool hasCardById(int id) const;

    void MoveCard(CardItem* cardFrom, CardItem* cardTo, bool animation, std::function<void()> onPlaced);
    void setOffset(CardItem* cardFrom, CardItem* cardTo, rt::Vector2 offset);
    rt::Vector2 GetOffset(CardItem* cardTo) const;
    void attachCard(CardItem* card, CardItem* cardTo);
    void attachCard(CardItem* card, rt::GameObject* parent);
    void SetTopLayerFor(CardItem* card);
    void updateOffset(CardItem* cardFrom, bool anim);
    void SetActiveCards(bool isActive);
    void MoveToHeap();
    void MoveToDeck(const std::vector<int>& originCardsOrder);
    void RemoveCards() override;
    void ResetView() override;
    void UpdateViewSettings();

    rt::Vector2 ConvertSizeCard(bool isPortrait) const;
    void ScaleCard(bool isPortrait) override;
    static float RatioResolution();
    void SetDistanceBetweenCard(bool resetLength) override;

    void SaveAllCardInMatch(CardItem* cardFrom, CardItem* cardTo);
    void ShowDance(std::function<void()> action) override;
    void SetDeckImage(bool canTurn) override;
    // From the start of a deal (or a restart) until its last card has left the stock; touches wait till then.
    bool IsDealing() const override { return layingOut && dealing.IsRunning(); }
    void SetSpeed(MovementSpeed speed) override;
    void SaveMedalCurrentMonth();
    void ChangeCardFace();

    // Touch.
    void pressByCard(CardItem* targetCard) override;
    void clickByCard(CardItem* clicked) override;
    void startDragCard(CardItem* clicked) override;
    void dragCard(rt::Vector2 position) override;
    void endDragCard(CardItem* clicked) override;
    void pressByVoid();
    void pressByDeck();
    void touchAnywhere();
    std::vector<int> getNearestCards(CardItem* card);
    std::vector<CardItem*> getChildestCardsInStage() const;
    // Starts the auto-complete routine, which taps the column tops until a pass sends no card to a foundation
    // (then `onEnd` runs) or the next deal.
    void AutoMoveCard(std::function<void()> onEnd) override;
    void StopAutoMove() override { activeAutoMove = false; }
    rt::Routine AutoMoveCardRoutine(std::function<void()> onEnd);
    void GetCardAutoMove();

    // View operations.
    void ShowMoveHint(CardItem* cardFrom, CardItem* cardTo, CardItem* parentCard = nullptr);
    void TurnCard(CardItem* card, bool isOpen);
    void ShakeCard(CardItem* card);
    void HighlightCard(CardItem* card);
    void blinkStack(CardItem* card, bool b);
    void UnblinkAll();
    rt::Routine DealCards(DealContract contract, float waitTime, std::function<void()> callback);
    void StartDeal(std::function<void()> callback);
    void DealOneCard(CardItem* card, CardItem* cardTo, bool isFaceUp);

    // Consistency checks.
    std::vector<SolitaireEngine::IDebugCardInfo> GetAllCards() const override;
    SolitaireEngine::IDebugCardInfo::Rank getDebugRank(CardItem* card) const;
    SolitaireEngine::IDebugCardInfo::Suit getDebugSuit(CardItem* card) const;
    SolitaireEngine::IDebugCardInfo::Zone getDebugZone(CardItem* card) const;
    int getDebugZoneIndex(CardItem* card) const;
    int getDebugIndexInStack(CardItem* card) const;

    // The board as the rules read it.
    std::optional<SolitaireEngine::BoardObject> FindObject(int id) const override;
    std::vector<SolitaireEngine::BoardObject> GetPile(int holderId) const override;
    std::vector<int> GetFoundationHolders() const override;
    std::vector<int> GetTableauHolders() const override;
    int GetStockHolder() const override;
    int GetWasteHolder() const override;

private:
    void Register(CardItem* card);
    // Cards on the foundations, which an auto-complete pass must raise to go on.
    int FoundationCardCount() const;
    static bool IsFoundationBase(const CardItem* base);

    static SolitaireStageViewHelperClass* _instance;
    rt::RoutineHandle dealing;
    bool layingOut = false;
};
