#pragma once

#include "view/board/IBoardSound.h"

// The board's sound effects, played by the shared sound player.
class BoardSound : public IBoardSound {
public:
    void Play(Clip clip) override;
};
