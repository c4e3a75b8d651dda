/*
 * Turns a pattern of off and on times into timed pulses by running a coroutine on a kept object,
 * which waits out each entry before the next.
 */
#include "services/haptics/HapticsPlayer.h"

#include "runtime/GameObject.h"
#include "runtime/Wait.h"

namespace {

constexpr float MILLISECONDS = 1000.0f;

} // namespace

HapticsPlayer* HapticsPlayer::Create() {
    rt::GameObject* holder = rt::GameObject::Create(OBJECT_NAME);
    rt::GameObject::DontDestroyOnLoad(holder);
    return holder->AddComponent<HapticsPlayer>();
}

void HapticsPlayer::Play(std::vector<long> pattern, std::function<void(long)> pulse) {
    StopAllRoutines();
    StartRoutine(PlayPattern(std::move(pattern), std::move(pulse)));
}

// Both parameters are taken by value because the coroutine outlives the call. Odd entries pulse:
// {0, 100, 50, 200} pulses 100 at once, then 200 after 150 ms.
rt::Routine HapticsPlayer::PlayPattern(std::vector<long> pattern, std::function<void(long)> pulse) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool on = i % 2 == 1;
        if (on && pattern[i] > 0)
            pulse(pattern[i]);
        if (pattern[i] > 0)
            co_await rt::Wait::Realtime(static_cast<float>(pattern[i]) / MILLISECONDS);
    }
}
