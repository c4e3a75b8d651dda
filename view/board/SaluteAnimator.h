#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Sprite.h"

#include <array>
#include <memory>

namespace rt {
class ParticleSystem;
}

// The burst of suit pictures when a card arrives on a foundation.
class SaluteAnimator : public rt::Component {
public:
    rt::Ref<rt::ParticleSystem> suitParticle;
    std::array<std::shared_ptr<rt::Sprite>, 4> suitTextures;

    void Show(int suit);
};
