#pragma once

#include "game/ISound.h"

// The table's sound effects, played by the shared sound player.
class GameSound : public ISound {
public:
    void Up() override;
    void Down() override;
    void Win() override;
    void Claps() override;
    void TouchCard() override;
    void MissCard() override;
};
