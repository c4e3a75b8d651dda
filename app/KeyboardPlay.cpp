/*
 * Turns key presses into table moves. While a focus or a pick-up is live, or when a listed key
 * goes down, Update rebuilds the pile list, clamps the focus to it, handles arrows, Enter and
 * shortcuts in that order, and then places the frames. The focus is a pile index with a depth
 * counted from the top card, so it has meaning only against the current list. The picked card is
 * held by its own reference, which lets the focus wander before the drop.
 */
#include "app/KeyboardPlay.h"

#include "game/ICardActions.h"
#include "persistence/GameSettings.h"
#include "runtime/Button.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Input.h"
#include "runtime/Rect.h"
#include "runtime/RectTransform.h"
#include "runtime/Sprite.h"
#include "ui/PopUpAnimator.h"
#include "ui/PopUpManager.h"
#include "view/board/CardItem.h"
#include "view/board/CardItemsDeck.h"
#include "view/board/SolitaireStageViewHelperClass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// What covers the table while it is not the player's to play: menus, the solution's playback bar, a dance.
constexpr const char* COVERING_OBJECTS[] = {"NewGameMenu", "ButtonExitSolution", "NoHintsNotice",
                                            "LoadingScene"};

// Every key the table answers to.
constexpr rt::KeyCode KEYS[] = {rt::KeyCode::Left, rt::KeyCode::Right, rt::KeyCode::Up,    rt::KeyCode::Down,
                                rt::KeyCode::Return, rt::KeyCode::Escape, rt::KeyCode::N, rt::KeyCode::R,
                                rt::KeyCode::U,    rt::KeyCode::Z,     rt::KeyCode::H,     rt::KeyCode::Space,
                                rt::KeyCode::D,    rt::KeyCode::A};

// These objects are found by name in the scene, so renaming one there silently turns its shortcut
// off.
constexpr const char* NEW_GAME_BUTTON = "ButtonNewGame";
constexpr const char* RANDOM_SHUFFLE_ENTRY = "MenuRandomShuffle";
constexpr const char* RESTART_ENTRY = "MenuRestartThisGame";
constexpr const char* UNDO_BUTTON = "ButtonUndo";
constexpr const char* HINT_BUTTON = "ButtonHint";
constexpr const char* AUTO_COMPLETE_BUTTON = "ButtonAutoComplete";

// Must match the names of the card objects in the scene: id 7 is looked up as "Card id: 7".
std::string CardName(int id) { return "Card id: " + std::to_string(id); }

rt::Vector2 Centre(const rt::Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

// Holder ids count downwards, so the first id is the upper bound and the last id the lower one.
bool IsFoundation(int id)
{
    return id <= KeyboardPlay::FIRST_FOUNDATION_ID && id >= KeyboardPlay::LAST_FOUNDATION_ID;
}

bool IsColumn(int id) { return id <= KeyboardPlay::FIRST_COLUMN_ID && id >= KeyboardPlay::LAST_COLUMN_ID; }

// What a touch on the stock does.
void TouchStock() {
    if (SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance()) {
        if (CardItemsDeck* deck = board->GetDeckContainer()) {
            deck->OnStockTouched();
        }
    }
}

} // namespace

void KeyboardPlay::Start()
{
    rt::GameObject* canvas = rt::GameObject::Find(BOARD_CANVAS_NAME);
    const auto frame = [canvas](const char* name, const char* picture) {
        rt::GameObject* object = rt::GameObject::Create(name, canvas);
        auto* image = object->AddComponent<rt::Image>();
        image->SetSprite(rt::Sprite::FromAsset(picture));
        // The frames lie over the cards, and as raycast targets they would catch the touches meant
        // for them.
        image->SetRaycastTarget(false);
        object->SetActive(false);
        return object;
    };
    focusFrame_ = frame(FOCUS_NAME, FOCUS_PICTURE);
    pickedFrame_ = frame(PICKED_NAME, PICKED_PICTURE);
}

bool KeyboardPlay::TableInFront() const
{
    if (GameSettings::Instance().isMenu) {
        return false;
    }
    // Without a pop-up manager or an animator no window counts as open.
    if (PopUpManager* popUps = PopUpManager::Instance(); popUps && popUps->animator &&
                                                         !popUps->animator->Windows().empty()) {
        return false;
    }
    return std::none_of(std::begin(COVERING_OBJECTS), std::end(COVERING_OBJECTS),
                        [](const char* name) { return rt::GameObject::Find(name) != nullptr; });
}

void KeyboardPlay::CollectPiles()
{
    // The order of these calls decides what a pile index means: with every base present, 0 is the
    // stock, 1 the waste, then come the foundations and the columns. A base that is not found is
    // left out, and those after it move up by one.
    piles_.clear();
    const auto add = [this](int id) {
        if (rt::GameObject* base = rt::GameObject::Find(CardName(id))) {
            if (auto* card = base->GetComponent<CardItem>()) {
                piles_.emplace_back(card);
            }
        }
    };
    add(STOCK_ID);
    add(WASTE_ID);
    for (int id = FIRST_FOUNDATION_ID; id >= LAST_FOUNDATION_ID; --id) {
        add(id);
    }
    for (int id = FIRST_COLUMN_ID; id >= LAST_COLUMN_ID; --id) {
        add(id);
    }
}

void KeyboardPlay::Update()
{
    if (rt::Input::GetPointerDown() && (shown_ || picked_)) {
        // A touch takes over: the keyboard's focus and pick-up go.
        CancelPick();
        shown_ = false;
        ShowFrames();
    }
    // Until a key of ours goes down, a frame costs nothing here: no walk over the piles, no search for windows.
    if (!shown_ && !picked_ &&
        std::none_of(std::begin(KEYS), std::end(KEYS), [](rt::KeyCode key) { return rt::Input::GetKeyDown(key); })) {
        return;
    }
    // Something has come over the table, so the pick-up is given up. The focus flag stays set, and
    // the frame returns to its place once the table is in front again.
    if (!TableInFront()) {
        CancelPick();
        ShowFrames();
        return;
    }
    CollectPiles();
    if (piles_.empty()) {
        return;
    }
    // Piles and cards may have changed since the last frame, so the saved focus is brought back
    // into range first: a depth of 4 in a column with 3 face-up cards becomes 2.
    focus_.pile = std::clamp(focus_.pile, 0, static_cast<int>(piles_.size()) - 1);
    focus_.depth = std::clamp(focus_.depth, 0, std::max(0, FaceUpCount(focus_.pile) - 1));

    if (picked_ && rt::Input::GetKeyDown(rt::KeyCode::Escape)) {
        // Escape is used up only when there is a pick-up to cancel; otherwise it is left for
        // others to read.
        rt::Input::UseKey(rt::KeyCode::Escape);
        CancelPick();
    }
    for (const rt::KeyCode key : {rt::KeyCode::Left, rt::KeyCode::Right, rt::KeyCode::Up, rt::KeyCode::Down}) {
        if (rt::Input::GetKeyDown(key)) {
            Navigate(key);
        }
    }
    if (rt::Input::GetKeyDown(rt::KeyCode::Return) && !rt::Input::GetKey(rt::KeyCode::Alt)) {
        Press();
    }
    // Shortcuts come after the arrows and Enter, so a pick-up made in this same frame is still
    // cancelled by them.
    Shortcuts();
    ShowFrames();
}

void KeyboardPlay::Shortcuts()
{
    using rt::Input;
    using rt::KeyCode;
    // At most one shortcut runs in a frame, the earlier branch winning. Each one drops the pick-up
    // first, because the action may move or replace the picked card.
    if (Input::GetKeyDown(KeyCode::N)) {
        CancelPick();
        Press(NEW_GAME_BUTTON);
        // The menu entry is searched for right after the button's click, so the menu has to come
        // into being during that click for this press to reach it.
        Press(RANDOM_SHUFFLE_ENTRY);
    } else if (Input::GetKeyDown(KeyCode::R)) {
        CancelPick();
        Press(NEW_GAME_BUTTON);
        Press(RESTART_ENTRY);
    } else if (Input::GetKeyDown(KeyCode::U) || (Input::GetKeyDown(KeyCode::Z) && Input::GetKey(KeyCode::Control))) {
        // Z counts only with Control held, while U works with or without it.
        CancelPick();
        Press(UNDO_BUTTON);
    } else if (Input::GetKeyDown(KeyCode::H)) {
        CancelPick();
        Press(HINT_BUTTON);
    } else if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::D)) {
        CancelPick();
        TouchStock();
    } else if (Input::GetKeyDown(KeyCode::A)) {
        CancelPick();
        Press(AUTO_COMPLETE_BUTTON);
    }
}

// Runs the same click handler as a touch on the button; a missing object, one without a button, or
// a disabled button is passed over.
void KeyboardPlay::Press(const char* buttonName) const
{
    rt::GameObject* object = rt::GameObject::Find(buttonName);
    rt::Button* button = object != nullptr ? object->GetComponent<rt::Button>() : nullptr;
    if (button != nullptr && button->IsInteractable()) {
        button->onClick.Invoke();
    }
}

CardItem* KeyboardPlay::Base(int pile) const
{
    // An index outside the list gives null, which the callers take as no pile.
    return pile >= 0 && pile < static_cast<int>(piles_.size()) ? piles_[static_cast<std::size_t>(pile)].Get() : nullptr;
}

std::vector<CardItem*> KeyboardPlay::Cards(int pile) const
{
    CardItem* base = Base(pile);
    return base != nullptr ? base->getChildCardsList() : std::vector<CardItem*>{};
}

// The count is never below 1, so the focus has a place even on an empty column, and piles that are
// not columns offer only their top card.
int KeyboardPlay::FaceUpCount(int pile) const
{
    CardItem* base = Base(pile);
    if (base == nullptr || !IsColumn(base->Id)) {
        return 1;
    }
    const auto cards = Cards(pile);
    return std::max(1, static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                                      [](const CardItem* c) { return c->isOppened; })));
}

CardItem* KeyboardPlay::Focused() const
{
    const auto cards = Cards(focus_.pile);
    // An empty pile still takes the focus on its base, which is what lets a card be dropped there.
    if (cards.empty()) {
        return Base(focus_.pile);
    }
    // The list runs from the bottom card to the top one, and depth counts from the top: with 6
    // cards and a depth of 2 the index is 6 - 1 - 2 = 3.
    const int index = static_cast<int>(cards.size()) - 1 - focus_.depth;
    return cards[static_cast<std::size_t>(std::max(0, index))];
}

// Gives each other pile a cost for the direction and returns the cheapest, or the current pile
// when none lies that way.
int KeyboardPlay::Neighbour(rt::KeyCode direction) const
{
    CardItem* from = Base(focus_.pile);
    if (from == nullptr) {
        return focus_.pile;
    }
    const rt::Rect fromRect = from->gameObject->Transform().WorldRect();
    const rt::Vector2 at = Centre(fromRect);
    // With a card 100 high, piles whose centres are less than 50 apart in height count as one row.
    const float rowHeight = fromRect.height * SAME_ROW_SHARE;
    int best = focus_.pile;
    float bestCost = std::numeric_limits<float>::max();
    for (int pile = 0; pile < static_cast<int>(piles_.size()); ++pile) {
        if (pile == focus_.pile) {
            continue;
        }
        const rt::Vector2 to = Centre(Base(pile)->gameObject->Transform().WorldRect());
        const float dx = to.x - at.x;
        const float dy = to.y - at.y;
        const bool sameRow = std::abs(dy) < rowHeight;
        // The largest float marks a pile that does not lie in the asked direction; it can never
        // beat the starting best cost.
        float cost = std::numeric_limits<float>::max();
        switch (direction) {
        case rt::KeyCode::Left:
            cost = sameRow && dx < 0 ? -dx : cost;
            break;
        case rt::KeyCode::Right:
            cost = sameRow && dx > 0 ? dx : cost;
            break;
        case rt::KeyCode::Up:
            // The nearest row above first, then the pile closest under the focus's column.
            cost = !sameRow && dy > 0 ? dy * fromRect.width + std::abs(dx) : cost;
            break;
        default:
            // Height is weighted by the card's width so that it outweighs a sideways offset. With
            // a card 80 wide, a pile 100 below and 30 aside costs 100 * 80 + 30 = 8030, and one
            // 120 below and straight down costs 9600, so the nearer row wins.
            cost = !sameRow && dy < 0 ? -dy * fromRect.width + std::abs(dx) : cost;
            break;
        }
        // On equal costs the pile that comes first in the list is kept.
        if (cost < bestCost) {
            bestCost = cost;
            best = pile;
        }
    }
    return best;
}

void KeyboardPlay::Navigate(rt::KeyCode key)
{
    if (!shown_) {
        // The first key only shows where the focus is.
        shown_ = true;
        return;
    }
    // Up first climbs through the face-up cards of the column and only then leaves it: with 3 of
    // them the depth goes 0, 1, 2, and the next Up looks for a pile above.
    if (key == rt::KeyCode::Up && focus_.depth + 1 < FaceUpCount(focus_.pile)) {
        ++focus_.depth;
        return;
    }
    // Down retraces those steps to the top card before it moves to another pile.
    if (key == rt::KeyCode::Down && focus_.depth > 0) {
        --focus_.depth;
        return;
    }
    const int next = Neighbour(key);
    if (next != focus_.pile) {
        // The old depth means nothing in another pile, so the focus lands on the new pile's top
        // card.
        focus_ = {next, 0};
    }
}

void KeyboardPlay::Press()
{
    shown_ = true;
    CardItem* focused = Focused();
    if (focused == nullptr) {
        return;
    }
    // Tested before the stock, so Enter on the stock with a card picked up tries a drop there and
    // does not draw.
    if (picked_) {
        Drop(focused);
        return;
    }
    CardItem* base = Base(focus_.pile);
    if (base != nullptr && base->Id == STOCK_ID) {
        TouchStock();
        return;
    }
    // An empty base has nothing to pick up, and a face-down card or one that refuses clicks stays
    // where it is.
    if (focused->isRoot || !focused->isOppened || !focused->allowClick()) {
        return;
    }
    picked_ = focused;
}

void KeyboardPlay::Drop(CardItem* target)
{
    CardItem* card = picked_.Get();
    // Cleared before the early returns, so every drop attempt ends the pick-up whether or not the
    // card moves.
    picked_ = nullptr;
    SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance();
    if (card == nullptr || board == nullptr || board->manager == nullptr) {
        return;
    }
    // Onto its own pile it is just put back.
    if (target->getRootCard() == card->getRootCard()) {
        return;
    }
    CardItem* below = card->getParentCard();
    // -1 stands for a card that lies on nothing.
    const int belowId = below != nullptr ? below->Id : -1;
    // Each suit has its own foundation: a card dropped on the foundations goes to the one it fits, as a drop near
    // their row would.
    std::vector<CardItem*> targets{target->getRootCard()};
    if (IsFoundation(target->getRootCard()->Id)) {
        targets.clear();
        for (const auto& pile : piles_) {
            if (pile && IsFoundation(pile->Id)) {
                targets.push_back(pile.Get());
            }
        }
    }
    std::vector<int> candidates;
    for (CardItem* pile : targets) {
        const int top = pile->getChildestCard()->Id;
        // The card itself and the one it already lies on are no new places, so neither is offered.
        if (top != card->Id && top != belowId) {
            candidates.push_back(top);
        }
    }
    // No card rules are checked here; the manager receives the candidates, which may be several
    // foundation tops or none at all.
    board->manager->OnDropCard(card->Id, belowId, candidates, card->gameObject);
}

// A picked card is only remembered, not moved, so forgetting it is enough to put it back.
void KeyboardPlay::CancelPick() { picked_ = nullptr; }

void KeyboardPlay::ShowFrames()
{
    // Asked again here because a shortcut may have opened a menu or window earlier in this same
    // frame.
    const bool active = shown_ && TableInFront();
    // The focus frame is placed second, so when both frames move in one frame the focus ends up on
    // top.
    Place(pickedFrame_.Get(), active ? picked_.Get() : nullptr, pickedAt_);
    Place(focusFrame_.Get(), active ? Focused() : nullptr, focusAt_);
}

void KeyboardPlay::Place(rt::GameObject* frame, CardItem* card, rt::Rect& placedAt)
{
    if (frame == nullptr) {
        return;
    }
    frame->SetActive(card != nullptr);
    if (card == nullptr) {
        return;
    }
    // Only a frame that has to move is touched, so a still table stays still and draws nothing new.
    const rt::Rect rect = card->gameObject->Transform().WorldRect();
    // The last rect is kept while the frame is hidden, so showing it again over an unmoved card
    // needs no new placing.
    if (rect == placedAt) {
        return;
    }
    placedAt = rect;
    rt::RectTransform& transform = frame->Transform();
    rt::RectTransform* canvas = transform.Parent();
    // A missing parent or a scale of zero falls back to 1, which keeps the divisions below valid.
    const float scale = canvas != nullptr && canvas->LossyScale().x > 0 ? canvas->LossyScale().x : 1.0f;
    const rt::Vector2 margin{rect.width * FRAME_MARGIN_SHARE, rect.height * FRAME_MARGIN_SHARE};
    // The rect is in world units and the size delta in canvas units, hence the division: a card
    // 100 wide gets a margin of 6 on each side, and at a canvas scale of 2 the width is (100 + 12)
    // / 2 = 56.
    transform.SetSizeDelta({(rect.width + 2 * margin.x) / scale, (rect.height + 2 * margin.y) / scale});
    const rt::Vector2 centre = Centre(rect);
    // The position is set in world units like the rect, so it is not divided by the scale.
    transform.SetPosition(rt::Vector3(centre.x, centre.y, 0));
    // Moves the frame to the end of its siblings so that it is drawn over the cards on the same
    // canvas.
    frame->SetAsLastSibling();
}
