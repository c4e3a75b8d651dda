#pragma once

#include "runtime/platform/AudioClip.h"

#include <memory>
#include <vector>

// The clips of the game's sound effects. The game's own set is synthesised in code once and shared.
class SoundSettings {
public:
    using Clip = std::shared_ptr<const rt::platform::AudioClip>;

    // The shared clip set, cached; the first use waits for a synthesis that Prepare started, or makes the set.
    static SoundSettings& Instance();
    // The same set, shared (for the resources container).
    static std::shared_ptr<SoundSettings> Shared();
    // Starts synthesising the game's own set on a worker thread, so no frame waits for it; does nothing when a
    // set is in place or already on its way. Main thread.
    static void Prepare();
    // How many clips the calling thread has synthesised (work kept off the main thread shows here).
    static int ClipsMadeByThisThread();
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
