#pragma once

#include "commands/IViewBaseCommands.h"
#include "engine/IBoard.h"
#include "game/IDebugGame.h"
#include "game/IHUDController.h"
#include "game/IPopUpManager.h"
#include "game/ISound.h"
#include "game/IStageViewHelper.h"

// The scene objects the stage manager works with. Any left empty is taken by a stand-in that does nothing; an
// empty board means the rules read the engine's own table.
struct StageLinks {
    IViewBaseCommands* viewer = nullptr;
    IStageViewHelper* view = nullptr;
    IHUDController* hud = nullptr;
    ISound* sound = nullptr;
    IPopUpManager* popUps = nullptr;
    const SolitaireEngine::IBoard* board = nullptr;
    IDebugGame* boardDebug = nullptr;

    // These links with every empty one but the board and the board's debug source filled by a stand-in.
    StageLinks WithStandIns() const;
};
