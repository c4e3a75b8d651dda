#pragma once

namespace rt {
class GameObject;
}
class CardItemsDeck;
class SmoothMovementManager;
class SolitaireStageViewHelperClass;
class StageView;

// Builds the table's board in the current scene: its canvas, the table background, the board view on
// "Stage Vew Helper" with its thirteen pile bases and the template card, and "Stage View".
class BoardScene {
public:
    static constexpr int CANVAS_SORTING_ORDER = 0;

    struct Objects {
        rt::GameObject* canvas = nullptr;
        SolitaireStageViewHelperClass* board = nullptr;
        StageView* stageView = nullptr;
        CardItemsDeck* deck = nullptr;
        SmoothMovementManager* speeds = nullptr;
    };

    static Objects Build();
};
