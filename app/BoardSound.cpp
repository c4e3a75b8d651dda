/*
 * Turns each board clip into its call on the shared player; a value outside the listed cases plays
 * nothing.
 */
#include "app/BoardSound.h"

#include "services/Sound.h"

void BoardSound::Play(Clip clip) {
    switch (clip) {
    case Clip::TouchCard:
        Sound::TouchCard();
        break;
    case Clip::MissCard:
        Sound::MissCard();
        break;
    case Clip::StartNew:
        Sound::StartNew();
        break;
    case Clip::CardFound:
        Sound::CardFound();
        break;
    }
}
