#pragma once

namespace rt {
class GameObject;
} // namespace rt

// The particle effects of the win and result windows: an effect object holds one emitter per colour.
class EffectPlayer {
public:
    // Activates the effect object and starts every emitter in it.
    static void Play(rt::GameObject* effect);
    // A confetti effect of four colours under `parent`, inactive until played; `scale` multiplies the amount and
    // the speeds.
    static rt::GameObject* MakeConfetti(const char* name, rt::GameObject* parent, float scale);
};
