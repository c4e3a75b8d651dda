/*
 * Swings a card's x position along a sine around the place stored by Shake, until the summed frame
 * times exceed the set duration, then restores that place.
 */
#include "view/board/CardShakerAnim.h"

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "view/board/CardItem.h"

#include <cmath>

void CardShakerAnim::Start() {
    card = gameObject->GetComponent<CardItem>();
}

void CardShakerAnim::Shake() {
    // During a shake the current position is off by the wobble. Storing it as the origin would
    // leave the card displaced, so the old origin stays in use.
    if (shake) {
        transform->SetLocalPosition(rt::Vector3(originOffset.x, originOffset.y, 0));
    } else {
        originOffset = transform->LocalPosition().XY();
    }
    shake = true;
}

void CardShakerAnim::Update() {
    if (!shake) {
        return;
    }
    const float wobble = amount * static_cast<float>(std::sin(rt::Time::TimeSinceStart() * speed));
    transform->SetLocalPosition(rt::Vector3(originOffset.x + wobble, originOffset.y, 0));
    timer += rt::Time::DeltaTime();
    if (timer > time) {
        shake = false;
        timer = 0;
        transform->SetLocalPosition(rt::Vector3(originOffset.x, originOffset.y, 0));
    }
}
