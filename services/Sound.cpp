/*
 * Each effect picks a clip from SoundSettings and ends in Play, which puts it on one shared audio
 * source. Instance builds the player from the template when it is first needed and fills both
 * static references, the player and its source. With the sound setting off, an effect stops before
 * the player is made.
 */
#include "services/Sound.h"

#include "persistence/GameSettings.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "services/IMatchResume.h"
#include "services/SoundSystem.h"

namespace {

constexpr const char* SYSTEM_NAME = "SoundSystem";

} // namespace

Sound* Sound::Instance() {
    if (instance)
        return instance.Get();
    if (!rt::Engine::HasCurrent())
        return nullptr;
    rt::GameObject* copy = SoundSystem::Template().Instantiate();
    if (copy == nullptr)
        return nullptr;
    copy->SetName(SYSTEM_NAME);
    // The source sits on a child object found by name, so the template must create it under this
    // same name.
    rt::GameObject* effects = rt::GameObject::Find(SoundSystem::EFFECTS_SOURCE_NAME);
    sound = effects != nullptr ? effects->GetComponent<rt::AudioSource>() : nullptr;
    instance = copy->GetComponent<Sound>();
    return instance.Get();
}

bool Sound::IsOn() {
    return GameSettings::Instance().isSoundSet;
}

void Sound::Play(const SoundSettings::Clip& clip) {
    // The order matters: IsOn comes first so that muted play builds nothing, and Instance must run
    // before sound is tested because it is what fills sound.
    if (!IsOn() || Instance() == nullptr || !sound || !clip)
        return;
    sound->clip = clip;
    sound->Play();
}

void Sound::PlayRandom(const std::vector<SoundSettings::Clip>& clips) {
    if (clips.empty() || !IsOn())
        return;
    // Range's upper bound has to be exclusive here: two clips give Range(0, 2), and index 2 would
    // lie past the end.
    Play(clips[static_cast<std::size_t>(rt::Random::Range(0, static_cast<int>(clips.size())))]);
}

void Sound::Up() {
    PlayRandom(SoundSettings::Instance().up);
}

void Sound::Down() {
    PlayRandom(SoundSettings::Instance().down);
}

void Sound::Win() {
    PlayRandom(SoundSettings::Instance().win);
}

void Sound::Claps() {
    PlayRandom(SoundSettings::Instance().claps);
}

void Sound::TouchCard() {
    Play(SoundSettings::Instance().touchCard);
}

void Sound::MissCard() {
    Play(SoundSettings::Instance().missCard);
}

void Sound::HintCard() {
    Play(SoundSettings::Instance().hintCard);
}

void Sound::UndoCard() {
    Play(SoundSettings::Instance().undoCard);
}

void Sound::ButtonClick() {
    Play(SoundSettings::Instance().buttonClick);
}

void Sound::StartNew() {
    // A rebuilt match is laid out without the deal sound.
    const IMatchResume* resume = IMatchResume::Current();
    // Having no match-resume object silences the deal as well.
    if (resume == nullptr || !resume->LoadSuccess())
        return;
    Play(SoundSettings::Instance().startNew);
}

void Sound::CardFound() {
    Play(SoundSettings::Instance().destroyKCard);
}
