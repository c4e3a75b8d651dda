#pragma once

// The board's sound effects. Callers check the sound setting where a sound plays only with sound on.
class IBoardSound {
public:
    enum class Clip { TouchCard, MissCard, StartNew, CardFound };

    virtual ~IBoardSound() = default;
    virtual void Play(Clip clip) = 0;
};
