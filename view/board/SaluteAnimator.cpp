/*
 * Plays the card-found sound and the suit burst when effects are switched on; the sound also needs
 * the sound setting.
 */
#include "view/board/SaluteAnimator.h"

#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "runtime/ParticleSystem.h"
#include "view/board/BoardLinks.h"

void SaluteAnimator::Show(int suit) {
    const GameSettings& settings = GameSettings::Instance();
    if (!settings.isEffectSet) {
        return;
    }
    if (settings.isSoundSet) {
        BoardLinks::Sound().Play(IBoardSound::Clip::CardFound);
    }
    if (rt::ParticleSystem* particles = suitParticle.Get()) {
        // A suit outside 0 to 3 leaves the texture as it was, and the burst still plays.
        if (suit >= 0 && suit < static_cast<int>(suitTextures.size())) {
            particles->SetTexture(suitTextures[static_cast<std::size_t>(suit)]);
        }
        particles->gameObject->SetActive(true);
        particles->Play();
    }
}
