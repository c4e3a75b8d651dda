/*
 * Spawns particles with random heading, speed, size and life, moves them each frame and draws
 * those still alive. Play resets the emission clock and fires a burst; Update then emits what the
 * rate owes, ages and moves the whole list and erases the expired, and Draw derives size and fade
 * from the age Update left. Clear empties the list but leaves emission running.
 */
#include "runtime/ParticleSystem.h"

#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "runtime/Redraw.h"
#include "runtime/RenderTarget.h"
#include "runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;
}

void ParticleSystem::Awake()
{
    SetRaycastTarget(false);
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play()
{
    emitting_ = true;
    emitTime_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop()
{
    emitting_ = false;
}

void ParticleSystem::Clear()
{
    particles_.clear();
    Redraw::Request();
}

void ParticleSystem::Emit(int count)
{
    // Particles beyond maxParticles are dropped, not postponed; a count of zero or less adds none.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        const float angle = (direction + Random::Range(-spread / 2, spread / 2)) * DEGREES_TO_RADIANS;
        const float speed = Random::Range(speedMin, speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps Draw from dividing the age by zero.
        p.lifetime = std::max(0.01f, Random::Range(lifetimeMin, lifetimeMax));
        p.size = Random::Range(sizeMin, sizeMax);
        p.rotation = Random::Range(0.0f, 360.0f);
        p.spin = Random::Range(-spinMax, spinMax);
        particles_.push_back(p);
    }
    Redraw::Request();
}

void ParticleSystem::Update()
{
    const float dt = Time::DeltaTime();
    if (emitting_) {
        emitTime_ += dt;
        // The fraction is carried over so low rates still emit: 25 a second at 0.1 s owes 2.5, so
        // 2 leave now and 3 in the next frame.
        emitDebt_ += emissionRate * dt;
        const int due = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(due);
        Emit(due);
        if (emitTime_ >= duration) {
            if (looping) {
                emitTime_ = 0;
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    if (particles_.empty()) {
        return;
    }
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this frame's gravity already counts in the move.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Also needed when the last particle has just expired, to wipe it from the screen.
    Redraw::Request();
}

void ParticleSystem::Draw(RenderTarget& target, const DrawContext& context)
{
    const Color base = DrawColor(context);
    for (const Particle& p : particles_) {
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // With endSizeFactor 0.3, a particle of size 20 at half its life is drawn at 20 * 0.65 =
        // 13.
        const float size = p.size * (1 + (endSizeFactor - 1) * life);
        Color c = base;
        if (fadeOut) {
            c.a *= 1 - life;
        }
        const Matrix2D world = context.world * Matrix2D::Trs(p.position, p.rotation, {1, 1});
        const Rect local{-size / 2, -size / 2, size, size};
        if (texture_) {
            target.DrawSprite(*texture_, world, local, {0, 0, 1, 1}, c);
        } else {
            target.FillRect(world, local, c);
        }
    }
}

} // namespace rt
