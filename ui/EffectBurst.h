#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Sprite.h"
#include "runtime/Vector2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {
class GameObject;
class Image;
} // namespace rt

// A burst of confetti pieces thrown up from the object's centre that fall, spin and fade: the win and
// new-best-time effects of the result windows.
class EffectBurst : public rt::Component {
public:
    int count = 60;
    float lifetime = 2.2f;
    float minSpeed = 600.0f;
    float maxSpeed = 1400.0f;
    float gravity = -1600.0f;
    rt::Vector2 pieceSize{22.0f, 34.0f};
    std::vector<rt::Color> colors;
    // Drawn on the pieces when set; plain colour rectangles otherwise.
    std::shared_ptr<rt::Sprite> sprite;
    std::uint32_t seed = 12345;

    void Play();
    bool IsPlaying() const { return !pieces.empty(); }
    void Update() override;
    void OnDisable() override;

private:
    struct Piece {
        rt::Ref<rt::GameObject> object;
        rt::Image* image = nullptr;
        rt::Color color;
        rt::Vector2 velocity;
        float spin = 0.0f;
        float age = 0.0f;
    };
    float Random01();
    void Clear();

    std::vector<Piece> pieces;
    std::uint32_t state = 0;
};
