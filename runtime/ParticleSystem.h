#pragma once

#include "runtime/Color.h"
#include "runtime/Graphic.h"
#include "runtime/Sprite.h"
#include "runtime/Vector2.h"

#include <memory>
#include <vector>

namespace rt {

// A small emitter for the salute, win and best-time effects: particles leave the object's pivot in a spread of
// directions, fall with gravity, shrink and fade over their life, drawn with the main texture (or as squares of
// their colour). Positions are in the object's own space, so the effect moves with its object.
class ParticleSystem : public Graphic {
public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 10;
        float rotation = 0;
        float spin = 0;
    };

    // Seconds the emitter emits; with looping it starts over.
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = false;
    float lifetimeMin = 0.6f;
    float lifetimeMax = 1.2f;
    // Canvas units per second.
    float speedMin = 200;
    float speedMax = 500;
    float sizeMin = 20;
    float sizeMax = 40;
    // Size at the end of a life, as a share of the start size.
    float endSizeFactor = 0.3f;
    bool fadeOut = true;
    // Degrees: the middle direction (90 is up) and the full spread around it.
    float direction = 90;
    float spread = 360;
    Vector2 gravity{0, -600};
    float spinMax = 180;
    // Particles per second while emitting, and how many leave at once when it starts.
    float emissionRate = 0;
    int burstCount = 30;
    int maxParticles = 300;

    void SetTexture(std::shared_ptr<Sprite> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<Sprite>& Texture() const { return texture_; }

    void Play();
    // Stops emitting; particles in flight live out their lives.
    void Stop();
    void Clear();
    void Emit(int count);
    // Emitting or with particles in flight.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsEmitting() const { return emitting_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Awake() override;
    void Update() override;
    void Draw(RenderTarget& target, const DrawContext& context) override;

private:
    std::shared_ptr<Sprite> texture_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0;
    float emitDebt_ = 0;
};

} // namespace rt
