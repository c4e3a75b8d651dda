/*
 * Shows or hides the effect by switching its game object on or off.
 */
#include "view/board/SimpleEffectAbstract.h"

#include "runtime/GameObject.h"

void SimpleEffectAbstract::start() {
    gameObject->SetActive(true);
}

void SimpleEffectAbstract::stop() {
    gameObject->SetActive(false);
}
