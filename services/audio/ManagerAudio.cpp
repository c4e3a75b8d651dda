/*
 * Plays named clips through one shared source, looking each name up in the list held by the
 * manager component. Create fills that list from the game's sound settings, while playing only
 * looks for an existing manager and never makes one, so names find nothing until Create has run.
 * The manager and the source sit on separate kept objects, and both references are cached.
 */
#include "services/audio/ManagerAudio.h"

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "services/SoundSettings.h"

ManagerAudio* ManagerAudio::Current() {
    // A failed search is not remembered, so a manager that appears later is found by the next
    // call.
    if (!current) {
        rt::GameObject* holder = rt::GameObject::Find(OBJECT_NAME);
        current = holder != nullptr ? holder->GetComponent<ManagerAudio>() : nullptr;
    }
    return current.Get();
}

ManagerAudio* ManagerAudio::Create() {
    // An existing manager is returned as it is; its clip list is not filled again.
    if (ManagerAudio* existing = Current())
        return existing;
    rt::GameObject* holder = rt::GameObject::Create(OBJECT_NAME);
    rt::GameObject::DontDestroyOnLoad(holder);
    auto* manager = holder->AddComponent<ManagerAudio>();
    manager->soundData = GameClips();
    current = manager;
    return manager;
}

std::vector<SoundData> ManagerAudio::GameClips() {
    const SoundSettings& clips = SoundSettings::Instance();
    std::vector<SoundData> named = {
        {"click", clips.buttonClick}, {"touch", clips.touchCard}, {"draw", clips.drawCard},
        {"hint", clips.hintCard},     {"undo", clips.undoCard},   {"miss", clips.missCard},
        {"deal", clips.startNew},     {"found", clips.destroyKCard},
    };
    // Of the winning clips only the first gets a name. Without one "win" is left out, since
    // front() on an empty list is undefined.
    if (!clips.win.empty())
        named.push_back({"win", clips.win.front()});
    return named;
}

rt::AudioSource* ManagerAudio::MainSource() {
    if (!mainSource) {
        rt::GameObject* holder = rt::GameObject::Create(SOURCE_NAME);
        rt::GameObject::DontDestroyOnLoad(holder);
        mainSource = holder->AddComponent<rt::AudioSource>();
    }
    return mainSource.Get();
}

std::shared_ptr<const rt::platform::AudioClip> ManagerAudio::GetSound(const std::string& soundID) {
    ManagerAudio* manager = Current();
    if (manager == nullptr)
        return nullptr;
    for (const SoundData& data : manager->soundData) {
        if (data.soundID == soundID)
            return data.soundClip;
    }
    return nullptr;
}

void ManagerAudio::PlaySound(const std::string& soundID) {
    // A switch that was never stored reads as off, so nothing plays until the option has been
    // turned on.
    if (!ManagerSave::GetBool(VAR_AUDIO, false))
        return;
    auto clip = GetSound(soundID);
    // Leaving before Stop means that an unknown name or an empty clip does not cut off the sound
    // now playing.
    if (!clip)
        return;
    rt::AudioSource* source = MainSource();
    source->Stop();
    source->clip = std::move(clip);
    source->Play();
}
