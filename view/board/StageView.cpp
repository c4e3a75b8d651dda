/*
 * Forwards board operations, given as card ids, to the board view and the deck, which do the work.
 * Both are looked up on first use and kept, the deck by way of the board, so an operation need not
 * wait for Start. Moves, turns and shakes need ids that are on the board, because getCardById
 * throws for others.
 */
#include "view/board/StageView.h"

#include "runtime/GameObject.h"
#include "runtime/platform/Log.h"
#include "view/board/BoardLinks.h"
#include "view/board/CardItemsDeck.h"
#include "view/board/SolitaireStageViewHelperClass.h"

StageView* StageView::_instance = nullptr;

StageView::StageView() = default;

StageView::~StageView() {
    // The cached pointer may belong to another StageView, which must stay reachable when this one
    // goes.
    if (_instance == this) {
        _instance = nullptr;
    }
}

StageView* StageView::instance() {
    // A failed search leaves the pointer null, so the next call searches again.
    if (_instance == nullptr) {
        if (rt::GameObject* holder = rt::GameObject::Find(OBJECT_NAME)) {
            _instance = holder->GetComponent<StageView>();
        }
    }
    return _instance;
}

void StageView::Start() {
    rt::platform::Log::Write("START VIEW");
    Board();
    Deck();
}

SolitaireStageViewHelperClass& StageView::Board() {
    if (!view) {
        view = SolitaireStageViewHelperClass::instance();
    }
    return *view;
}

CardItemsDeck& StageView::Deck() {
    if (!cardsDeck) {
        cardsDeck = Board().GetDeckContainer();
    }
    return *cardsDeck;
}

void StageView::Init(int null_card, int deck_stack_holder, const std::array<int, 4>& foundation_stack_holder,
                     const std::array<int, 7>& tableau_stack_holder,
                     const std::vector<SolitaireEngine::Card>& startingCards,
                     const DealContract& dealContract) {
    Board().Init(null_card, deck_stack_holder, foundation_stack_holder, tableau_stack_holder, startingCards,
                 dealContract);
}

void StageView::Restart(const std::vector<int>& list, std::function<void()> callback) {
    Board().Reset(list, std::move(callback));
}

void StageView::MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) {
    SolitaireStageViewHelperClass& board = Board();
    CardItem* card = board.getCardById(id);
    CardItem* destination = board.getCardById(destination_id);
    // With move_back_to_parent set, the pair goes to ShowMoveHint and the animation flag has no
    // effect.
    if (move_back_to_parent) {
        board.ShowMoveHint(card, destination);
    } else {
        board.MoveCard(card, destination, animation, nullptr);
    }
}

void StageView::TurnCard(int id, bool isOpen) {
    Board().TurnCard(Board().getCardById(id), isOpen);
}

void StageView::ShakeCard(int id) {
    Board().ShakeCard(Board().getCardById(id));
}

void StageView::BlinkCard(int id) {
    // An id that finds no card is skipped here, whereas ShakeCard would throw.
    if (CardItem* card = Board().FindCardItem(id)) {
        Board().ShakeCard(card);
    }
}

void StageView::UnblinkAll() {
    Board().UnblinkAll();
}

int StageView::ShiftDeck(bool forward) {
    // Without a successfully loaded match record the deck is not touched and the result is 0.
    if (!BoardLinks::MatchRecord().IsLoadSuccess()) {
        return 0;
    }
    return Deck().ShiftDeck(forward);
}

void StageView::TurnDeck(bool forward) {
    if (BoardLinks::MatchRecord().IsLoadSuccess()) {
        Deck().TurnDeck(forward);
    }
}
