#pragma once

#include "runtime/AudioSource.h"
#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "services/SoundSettings.h"

#include <vector>

// The game's sound effects. Every operation plays only while the sound setting is on, on the one shared
// source, cutting off whatever effect it was still playing.
class Sound : public rt::Component {
public:
    // The sound player, made on first use from its template and named "SoundSystem"; null without a running
    // engine.
    static Sound* Instance();

    static void Up();
    static void Down();
    static void Win();
    static void Claps();
    static void TouchCard();
    static void MissCard();
    static void HintCard();
    static void UndoCard();
    static void ButtonClick();
    static void StartNew();
    static void CardFound();
    // Hooks that play nothing.
    static void Shift() {}
    static void Foley() {}
    static void Creack() {}
    static void Error() {}

    // The source that plays every effect; null before the player exists.
    static rt::AudioSource* Source() { return sound.Get(); }

private:
    static bool IsOn();
    static void Play(const SoundSettings::Clip& clip);
    static void PlayRandom(const std::vector<SoundSettings::Clip>& clips);

    static inline rt::Ref<Sound> instance;
    static inline rt::Ref<rt::AudioSource> sound;
};
