/*
 * Creates a set of image objects in Play and moves, spins and fades them by hand in Update until
 * the last has run out. The list of pieces is the playing state: it is filled by Play and emptied
 * by Clear, which also runs on a restart and when the component is disabled. A piece's age drives
 * its life, from a negative waiting time up to lifetime.
 */
#include "ui/EffectBurst.h"

#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Time.h"

#include <cmath>
#include <numbers>

namespace {

const std::vector<rt::Color>& DefaultColors() {
    static const std::vector<rt::Color> colors = {
        {1.0f, 0.80f, 0.25f, 1.0f}, {0.95f, 0.35f, 0.40f, 1.0f}, {0.35f, 0.75f, 1.0f, 1.0f},
        {0.45f, 0.90f, 0.55f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},   {0.80f, 0.55f, 1.0f, 1.0f}};
    return colors;
}

} // namespace

float EffectBurst::Random01() {
    // Unsigned arithmetic wraps modulo 2^32, which keeps the generator going without overflow
    // trouble. The upper 24 bits fit a float exactly, so the result stays in [0, 1) and cannot
    // round up to 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

void EffectBurst::Play() {
    Clear();
    // Starting from the seed again makes each burst with the same settings repeat the same random
    // sequence.
    state = seed;
    const auto& palette = colors.empty() ? DefaultColors() : colors;
    for (int i = 0; i < count; ++i) {
        Piece piece;
        rt::GameObject* o = rt::GameObject::Create("Confetti", gameObject);
        o->Transform().SetSizeDelta(pieceSize);
        o->Transform().SetAnchoredPosition({0.0f, 0.0f});
        o->Transform().SetLocalRotationZ(Random01() * 360.0f);
        piece.image = o->AddComponent<rt::Image>();
        piece.image->SetRaycastTarget(false);
        if (sprite) {
            piece.image->SetSprite(sprite);
        }
        piece.color = palette[static_cast<std::size_t>(i) % palette.size()];
        piece.image->SetColor(piece.color);
        // Gives 0.15 to 0.85 of pi, about 27 to 153 degrees, so that pieces start upwards and
        // never flat sideways.
        const float angle = (0.15f + 0.7f * Random01()) * std::numbers::pi_v<float>;
        const float speed = minSpeed + (maxSpeed - minSpeed) * Random01();
        piece.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        piece.spin = (Random01() - 0.5f) * 720.0f;
        // A negative age is a delay of up to a quarter of a second, which staggers the launch; the
        // piece stays inactive meanwhile.
        piece.age = -Random01() * 0.25f;
        piece.object = o;
        o->SetActive(piece.age >= 0.0f);
        pieces.push_back(piece);
    }
}

void EffectBurst::Update() {
    if (pieces.empty()) {
        return;
    }
    const float dt = rt::Time::DeltaTime();
    bool alive = false;
    for (Piece& piece : pieces) {
        rt::GameObject* o = piece.object.Get();
        if (o == nullptr) {
            continue;
        }
        piece.age += dt;
        if (piece.age < 0.0f) {
            // Waiting pieces count as alive, or the burst could be cleared before they start.
            alive = true;
            continue;
        }
        if (piece.age >= lifetime) {
            o->SetActive(false);
            continue;
        }
        alive = true;
        o->SetActive(true);
        piece.velocity.y += gravity * dt;
        piece.velocity.x *= 1.0f - 0.8f * dt;
        rt::RectTransform& t = o->Transform();
        t.SetAnchoredPosition(t.AnchoredPosition() + piece.velocity * dt);
        t.SetLocalRotationZ(t.LocalRotationZ() + piece.spin * dt);
        // Opacity stays full for the first half of the life, then falls evenly to 0. With a
        // lifetime of 2.2 and an age of 1.65 it is 2 * 0.55 / 2.2 = 0.5.
        const float fade = std::min(1.0f, 2.0f * (lifetime - piece.age) / lifetime);
        rt::Color c = piece.color;
        c.a *= fade;
        piece.image->SetColor(c);
    }
    if (!alive) {
        Clear();
    }
}

void EffectBurst::OnDisable() {
    Clear();
}

void EffectBurst::Clear() {
    for (Piece& piece : pieces) {
        // A piece destroyed elsewhere gives null here and is skipped.
        if (rt::GameObject* o = piece.object.Get()) {
            rt::GameObject::Destroy(o);
        }
    }
    pieces.clear();
}
