/*
 * Runs in Start, so a position set earlier is overwritten.
 */
#include "services/SoundLocator.h"

#include "runtime/GameObject.h"

void SoundLocator::Start() {
    gameObject->Transform().SetPosition({0, 0, 0});
    rt::GameObject::DontDestroyOnLoad(gameObject);
}
