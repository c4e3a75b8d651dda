#pragma once

// The sound effects the game plays; each plays nothing while sound is off.
class ISound {
public:
    virtual ~ISound() = default;

    virtual void Up() = 0;
    virtual void Down() = 0;
    virtual void Win() = 0;
    virtual void Claps() = 0;
    virtual void TouchCard() = 0;
    virtual void MissCard() = 0;
};
