/*
 * Finds a game controller that can rumble, keeps it open between calls and sends rumble to it.
 * Both public methods go through Controller, which drops a detached controller and searches for
 * another at limited intervals. The state is shared without a lock, so calls must stay on one
 * thread.
 */
#include "runtime/platform/GameControllerRumble.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

namespace rt::platform {

namespace {

constexpr auto RESCAN_INTERVAL = std::chrono::seconds(1);
constexpr float FULL_STRENGTH = 0xFFFF;

struct State {
    bool subsystem = false;
    SDL_GameController* controller = nullptr;
    std::chrono::steady_clock::time_point scannedAt{};
    bool scanned = false;
};

State& Current() {
    static State state;
    return state;
}

SDL_GameController* Controller() {
    State& state = Current();
    // An unplugged controller stays open in SDL until it is closed, so it is released before a
    // search for another.
    if (state.controller != nullptr && !SDL_GameControllerGetAttached(state.controller)) {
        SDL_GameControllerClose(state.controller);
        state.controller = nullptr;
    }
    if (state.controller != nullptr)
        return state.controller;
    const auto now = std::chrono::steady_clock::now();
    if (state.scanned && now - state.scannedAt < RESCAN_INTERVAL)
        return nullptr;
    // Noted before SDL is initialised, so a failed initialisation also waits for the interval
    // instead of being retried on every call.
    state.scanned = true;
    state.scannedAt = now;
    if (!state.subsystem) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            return nullptr;
        state.subsystem = true;
    }
    SDL_GameControllerUpdate();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i))
            continue;
        SDL_GameController* candidate = SDL_GameControllerOpen(i);
        if (candidate != nullptr && SDL_GameControllerHasRumble(candidate)) {
            state.controller = candidate;
            break;
        }
        // Opened only to ask about rumble, so it is closed again when it has none.
        if (candidate != nullptr)
            SDL_GameControllerClose(candidate);
    }
    return state.controller;
}

} // namespace

bool GameControllerRumble::Available() { return Controller() != nullptr; }

bool GameControllerRumble::Rumble(std::uint32_t milliseconds, float strength) {
    SDL_GameController* controller = Controller();
    if (controller == nullptr) return false;
    // Clamping comes first because a value beyond the Uint16 range must not reach the cast: 2.0
    // gives 65535 and 0.5 gives 32767.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * FULL_STRENGTH);
    return SDL_GameControllerRumble(controller, level, level, milliseconds) == 0;
}

} // namespace rt::platform
