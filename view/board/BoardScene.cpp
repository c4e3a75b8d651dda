/*
 * Creates the board's objects from the canvas down and wires their references by hand, then runs
 * the layout once. The pile bases get a size and a role here but no position; placing them is left
 * to the layout function stored on the board, which BoardOrientation calls again after a turn.
 * That function and the dance's card scale read the orientation when they are called, so neither
 * keeps a value from build time. The order matters: the layout receives the whole board and so
 * runs after its piles, template and dance are in place.
 */
#include "view/board/BoardScene.h"

#include "persistence/GameSettings.h"
#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Sprite.h"
#include "view/board/BetweenDistanceCard.h"
#include "view/board/BoardLayout.h"
#include "view/board/BoardLinks.h"
#include "view/board/BoardOrientation.h"
#include "view/board/CardHeader.h"
#include "view/board/CardItem.h"
#include "view/board/CardItemsDeck.h"
#include "view/board/CardTemplate.h"
#include "view/board/DanceIniter.h"
#include "view/board/DanceManager.h"
#include "view/board/SmoothMovementManager.h"
#include "view/board/SolitaireStageViewHelperClass.h"
#include "view/board/StageView.h"
#include "view/board/StockButton.h"
#include "view/board/TableTouch.h"

#include <string>

namespace {

constexpr int FOUNDATIONS = 4;
constexpr int COLUMNS = 7;
constexpr rt::Vector2 COLUMN_CLOSED_STEP{0, SolitaireStageViewHelperClass::rangeBetweenCloseCard};
constexpr rt::Vector2 COLUMN_OPENED_STEP{0, SolitaireStageViewHelperClass::rangeBetweenOpenCard};
constexpr const char* SLOT_PICTURE = "cards/board/slot.svg";
constexpr const char* FOUNDATION_PICTURE = "cards/board/slot-foundation.svg";
constexpr const char* STOCK_REFRESH_PICTURE = "cards/board/stock-refresh.svg";
constexpr const char* STOCK_LOCK_PICTURE = "cards/board/stock-lock.svg";

// Both anchors sit on the parent's lower left corner, so the size delta is the base's full size
// and positions count from that corner. With `touchable` false the picture is no raycast target,
// and a touch on an empty base is not caught by it.
CardItem* MakeBase(rt::GameObject* parent, const std::string& name,
                   const std::shared_ptr<rt::Sprite>& picture, bool touchable) {
    rt::GameObject* o = rt::GameObject::Create(name, parent);
    o->Transform().SetAnchors({0, 0}, {0, 0});
    o->Transform().SetSizeDelta(CardTemplate::CARD_SIZE);
    auto* image = o->AddComponent<rt::Image>();
    image->SetSprite(picture);
    image->SetRaycastTarget(touchable);
    auto* base = o->AddComponent<CardItem>();
    // Makes CardItem::initCard skip the card back and the face, for which a base has no pictures.
    base->isRoot = true;
    // Must sit on the same object as the CardItem, because initCard finds it with GetComponent and
    // hands it the pile's id.
    o->AddComponent<CardHeader>();
    return base;
}

} // namespace

BoardScene::Objects BoardScene::Build() {
    Objects objects;
    rt::GameObject* canvas = rt::GameObject::Create("Board Canvas");
    auto* scaler = canvas->AddComponent<rt::CanvasScaler>();
    scaler->SetReferenceResolution(BoardLayout::PORTRAIT_REFERENCE);
    canvas->AddComponent<rt::Canvas>()->SetSortingOrder(CANVAS_SORTING_ORDER);
    canvas->AddComponent<BoardOrientation>();
    objects.canvas = canvas;

    rt::GameObject* background = rt::GameObject::Create("Background", canvas);
    // Anchors at opposite corners with zero offsets stretch the background over the whole canvas,
    // whatever its size.
    background->Transform().SetAnchors({0, 0}, {1, 1});
    background->Transform().SetOffsetMin({0, 0});
    background->Transform().SetOffsetMax({0, 0});
    auto* bg = background->AddComponent<rt::Image>();
    background->AddComponent<TableTouch>();

    rt::GameObject* boardObject = rt::GameObject::Create(SolitaireStageViewHelperClass::OBJECT_NAME, canvas);
    boardObject->Transform().SetAnchors({0, 0}, {1, 1});
    boardObject->Transform().SetOffsetMin({0, 0});
    boardObject->Transform().SetOffsetMax({0, 0});
    auto* speeds = boardObject->AddComponent<SmoothMovementManager>();
    auto* deck = boardObject->AddComponent<CardItemsDeck>();
    auto* board = boardObject->AddComponent<SolitaireStageViewHelperClass>();
    board->bg = bg;
    board->movementManager = speeds;
    board->deckContainer = deck;

    const auto slot = rt::Sprite::FromAsset(SLOT_PICTURE);
    const auto foundationSlot = rt::Sprite::FromAsset(FOUNDATION_PICTURE);
    // Loaded before the stock is made, because its base starts out with the refresh picture.
    deck->sprire_refresh = rt::Sprite::FromAsset(STOCK_REFRESH_PICTURE);
    deck->sprire_lock = rt::Sprite::FromAsset(STOCK_LOCK_PICTURE);

    // The one base whose picture takes touches, so the stock can still be pressed when no card
    // lies on it.
    CardItem* stock = MakeBase(boardObject, "Stock", deck->sprire_refresh, true);
    stock->isDeck = true;
    // The index is unique only within a kind of pile: the stock and the first foundation and
    // column all have 0, the waste and the second of each have 1.
    stock->debugZoneIndex = 0;
    stock->gameObject->AddComponent<StockButton>();
    deck->image = stock->gameObject->GetComponent<rt::Image>();
    deck->deckHiddenContainer = stock;
    board->stockStack = stock;

    CardItem* waste = MakeBase(boardObject, "Waste", slot, false);
    waste->isDeck = true;
    waste->debugZoneIndex = 1;
    deck->deckOpenedContainer = waste;
    board->containerStack = waste;

    for (int i = 0; i < FOUNDATIONS; ++i) {
        CardItem* foundation =
            MakeBase(boardObject, "Foundation " + std::to_string(i), foundationSlot, false);
        foundation->isFoundation = true;
        foundation->debugZoneIndex = i;
        // The order of insertion ties the list to the index: foundationStacks[2] is "Foundation 2"
        // with debugZoneIndex 2. The columns below follow the same rule.
        board->foundationStacks.emplace_back(foundation);
    }
    for (int i = 0; i < COLUMNS; ++i) {
        CardItem* column = MakeBase(boardObject, "Tableau " + std::to_string(i), slot, false);
        column->isTableu = true;
        column->debugZoneIndex = i;
        column->offsetForAllChilds = COLUMN_CLOSED_STEP;
        column->offsetForAllChildsOpened = COLUMN_OPENED_STEP;
        column->gameObject->AddComponent<BetweenDistanceCard>();
        board->tableuStacks.emplace_back(column);
    }

    CardItem* origin = CardTemplate::Build(boardObject);
    origin->gameObject->SetName("Card Template");
    // Switched off so that the template itself does not appear on the table; the board keeps it in
    // originCard.
    origin->gameObject->SetActive(false);
    board->originCard = origin;

    rt::GameObject* touchPoint = rt::GameObject::Create("Touch Point", boardObject);
    // The same corner as the pile bases use, so its position and theirs share one origin.
    touchPoint->Transform().SetAnchors({0, 0}, {0, 0});
    board->touchPoint = touchPoint;

    // The win dance flies over the table, under the HUD and the windows.
    rt::GameObject* danceObject = rt::GameObject::Create(DANCE_OBJECT_NAME, canvas);
    auto* danceManager = danceObject->AddComponent<Dance::DanceManager>();
    danceManager->dancePlace = danceObject;
    danceManager->cardDancePrefab = rt::Prefab(CardTemplate::BuildDanceCard);
    // Asks the board on each call, so a dance begun after a turn gets the card size of the new
    // orientation. The captured pointer requires the board to outlive the dance manager's use of
    // it.
    danceManager->cardScale = [board] { return board->ConvertSizeCard(BoardLinks::IsVertical()); };
    auto* dance = danceObject->AddComponent<DanceIniter>();
    dance->manager = danceManager;
    // From here on BoardLinks::Dance finds this dance through the board, unless another one has
    // been installed there.
    board->dance = dance;
    objects.dance = dance;

    rt::GameObject* stageViewObject = rt::GameObject::Create(StageView::OBJECT_NAME, canvas);
    auto* stageView = stageViewObject->AddComponent<StageView>();
    stageView->view = board;
    stageView->cardsDeck = deck;

    // Stored rather than just run, so that later turns repeat exactly this layout with the
    // orientation and the hand setting of that moment.
    board->refreshOrientationLayout = [board] {
        BoardLayout::Apply(*board, BoardLinks::IsVertical(), GameSettings::Instance().isHandSet);
    };
    board->refreshOrientationLayout();

    objects.board = board;
    objects.stageView = stageView;
    objects.deck = deck;
    objects.speeds = speeds;
    return objects;
}
