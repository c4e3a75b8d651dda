#pragma once

namespace rt {
class GameObject;
}
class CardItemsDeck;
class DanceIniter;
class SmoothMovementManager;
class SolitaireStageViewHelperClass;
class StageView;

// Builds the table's board in the current scene: its canvas, the table background, the board view on
// "Stage Vew Helper" with its thirteen pile bases and the template card, the win dance's area "Dance", and
// "Stage View".
class BoardScene {
public:
    static constexpr int CANVAS_SORTING_ORDER = 0;
    static constexpr const char* DANCE_OBJECT_NAME = "Dance";

    struct Objects {
        rt::GameObject* canvas = nullptr;
        SolitaireStageViewHelperClass* board = nullptr;
        StageView* stageView = nullptr;
        CardItemsDeck* deck = nullptr;
        SmoothMovementManager* speeds = nullptr;
        DanceIniter* dance = nullptr;
    };

    static Objects Build();
};
