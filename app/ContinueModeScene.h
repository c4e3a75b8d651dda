#pragma once

#include "view/board/ContinueModeBoard.h"
#include "game/ContinueModeStage.h"
#include "runtime/Component.h"

#include <functional>

class ContinueModeGame;
class SolitaireStageViewHelperClass;
class StageManager;

// Puts the match-resume record into the table scene: its links to the board view and the stage manager, and
// the command layer's and the board's links to it, taken down again with the scene.
class ContinueModeScene : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "ContinueModeGame";

    // Builds the record on its own object of the current scene; call it with the rest of the table scene, so
    // that it starts in the same frame as the flow dispatcher. reviewCheck runs after a rebuild, gameStarted
    // (the ads manager's notice) when a new deal begins; either may be left empty.
    static ContinueModeGame* Build(StageManager& stage, SolitaireStageViewHelperClass& board,
                                   std::function<void()> reviewCheck = {},
                                   std::function<void()> gameStarted = {});

    ContinueModeScene(StageManager& stage, SolitaireStageViewHelperClass& board);
    void OnDestroy() override;

    ContinueModeBoard boardLink;
    ContinueModeStage stageLink;
    ContinueModeGame* record = nullptr;
};
