#pragma once

#include "runtime/platform/AudioClip.h"

#include <memory>
#include <vector>

// The clips of the game's sound effects. The game's own set is synthesised in code once and shared.
class SoundSettings {
public:
    using Clip = std::shared_ptr<const rt::platform::AudioClip>;

    // The shared clip set, made on first use and cached.
    static SoundSettings& Instance();
    // The same set, shared (for the resources container).
    static std::shared_ptr<SoundSettings> Shared();
    // Puts another set in place (tests, the resources container); none makes the next Instance() build the
    // game's own set again.
    static void SetInstance(std::shared_ptr<SoundSettings> settings);
    // The game's own clips, synthesised.
    static std::shared_ptr<SoundSettings> Synthesised();

    std::vector<Clip> up;
    std::vector<Clip> down;
    std::vector<Clip> win;
    std::vector<Clip> claps;
    Clip buttonClick;
    Clip destroyTwoCard;
    Clip destroyKCard;
    Clip missCard;
    Clip clearRowCard;
    Clip startNew;
    Clip touchCard;
    Clip undoCard;
    Clip drawCard;
    Clip hintCard;
};
