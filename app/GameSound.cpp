/*
 * Hands each table sound straight to the shared player and keeps no state of its own.
 */
#include "app/GameSound.h"

#include "services/Sound.h"

void GameSound::Up() {
    Sound::Up();
}

void GameSound::Down() {
    Sound::Down();
}

void GameSound::Win() {
    Sound::Win();
}

void GameSound::Claps() {
    Sound::Claps();
}

void GameSound::TouchCard() {
    Sound::TouchCard();
}

void GameSound::MissCard() {
    Sound::MissCard();
}
