#pragma once

#include "commands/IViewBaseCommands.h"
#include "runtime/Component.h"
#include "runtime/Ref.h"

class CardItemsDeck;
class SolitaireStageViewHelperClass;

// How the stage manager changes the board: each operation looks the cards up and hands them to the board
// view.
class StageView : public rt::Component, public IViewBaseCommands {
public:
    static constexpr const char* OBJECT_NAME = "Stage View";

    // The component on the object "Stage View", found on first use; null when the scene has none.
    static StageView* instance();

    rt::Ref<SolitaireStageViewHelperClass> view;
    rt::Ref<CardItemsDeck> cardsDeck;

    StageView();
    ~StageView() override;
    void Start() override;

    void Init(int null_card, int deck_stack_holder, const std::array<int, 4>& foundation_stack_holder,
              const std::array<int, 7>& tableau_stack_holder,
              const std::vector<SolitaireEngine::Card>& startingCards,
              const DealContract& dealContract) override;
    void Restart(const std::vector<int>& list, std::function<void()> callback) override;
    void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) override;
    void TurnCard(int id, bool isOpen) override;
    void ShakeCard(int id) override;
    void BlinkCard(int id) override;
    void UnblinkAll() override;
    int ShiftDeck(bool forward) override;
    void TurnDeck(bool forward) override;

private:
    SolitaireStageViewHelperClass& Board();
    CardItemsDeck& Deck();

    static StageView* _instance;
};
