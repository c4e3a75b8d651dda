#pragma once

#include "view/board/IBoardDance.h"
#include "view/board/IBoardGameStatus.h"
#include "view/board/IBoardHud.h"
#include "persistence/IBoardMatchRecord.h"
#include "view/board/IBoardSound.h"

#include <functional>

// The scene-wide services that the board reaches without being given them: the HUD, the sounds, the
// match-resume record, the running game numbers, the win dance and the device orientation. Until the real
// ones are put in place, stand-ins that show, play and keep nothing serve (the match record then reports its
// load complete through the commands' record); the dance is the board's own, and without one a win goes on to
// its result at once. None puts a stand-in back; a service set here must outlive its use.
class BoardLinks {
public:
    static IBoardHud& Hud();
    static void SetHud(IBoardHud* hud);
    static IBoardSound& Sound();
    static void SetSound(IBoardSound* sound);
    static IBoardMatchRecord& MatchRecord();
    static void SetMatchRecord(IBoardMatchRecord* record);
    static IBoardGameStatus& GameStatus();
    static void SetGameStatus(IBoardGameStatus* status);
    static IBoardDance& Dance();
    static void SetDance(IBoardDance* dance);

    // The layout is upright: the orientation handler's flag, or without one the screen's shape.
    static bool IsVertical();
    static void SetIsVertical(std::function<bool()> isVertical);
};
