/*
 * Builds confetti as a parent object with one particle emitter per colour, and starts such an
 * effect by activating the parent and playing the emitters beneath it. MakeConfetti only prepares
 * the effect and leaves it inactive, so nothing is thrown until Play is called, and the same
 * object can be played again.
 */
#include "ui/EffectPlayer.h"

#include "runtime/GameObject.h"
#include "runtime/ParticleSystem.h"

#include <array>

namespace {

constexpr std::array<rt::Color, 4> CONFETTI = {rt::Color{1.0f, 0.82f, 0.30f, 1.0f}, rt::Color{0.96f, 0.38f, 0.42f, 1.0f},
                                               rt::Color{0.40f, 0.74f, 1.0f, 1.0f}, rt::Color{0.46f, 0.90f, 0.56f, 1.0f}};
constexpr int PIECES_PER_COLOUR = 22;
constexpr float SPEED_MIN = 700.0f;
constexpr float SPEED_MAX = 1500.0f;
constexpr float UPWARD_SPREAD = 110.0f;
constexpr rt::Vector2 GRAVITY{0.0f, -1500.0f};

} // namespace

void EffectPlayer::Play(rt::GameObject* effect) {
    if (effect == nullptr) {
        return;
    }
    // Activation comes before the emitters are looked up and started, because MakeConfetti hands
    // its effects over inactive.
    effect->SetActive(true);
    for (rt::ParticleSystem* emitter : effect->GetComponentsInChildren<rt::ParticleSystem>()) {
        emitter->Play();
    }
}

rt::GameObject* EffectPlayer::MakeConfetti(const char* name, rt::GameObject* parent, float scale) {
    rt::GameObject* effect = rt::GameObject::Create(name, parent);
    effect->Transform().SetSizeDelta({10.0f, 10.0f});
    for (const rt::Color& colour : CONFETTI) {
        rt::GameObject* o = rt::GameObject::Create("Confetti", effect);
        o->Transform().SetSizeDelta({10.0f, 10.0f});
        auto* emitter = o->AddComponent<rt::ParticleSystem>();
        emitter->SetColor(colour);
        emitter->SetRaycastTarget(false);
        emitter->duration = 0.1f;
        // The cast drops the fraction: a scale of 0.7 gives 15.4, so 15 pieces per colour and 60
        // in all. A scale below 1/22 gives none.
        emitter->burstCount = static_cast<int>(PIECES_PER_COLOUR * scale);
        emitter->speedMin = SPEED_MIN * scale;
        emitter->speedMax = SPEED_MAX * scale;
        emitter->direction = 90.0f;
        emitter->spread = UPWARD_SPREAD;
        // Gravity is not scaled, and neither are size and lifetime, so a smaller scale means
        // slower pieces under the same pull.
        emitter->gravity = GRAVITY;
        emitter->sizeMin = 16.0f;
        emitter->sizeMax = 30.0f;
        emitter->lifetimeMin = 1.4f;
        emitter->lifetimeMax = 2.6f;
        emitter->spinMax = 540.0f;
    }
    effect->SetActive(false);
    return effect;
}
