/*
 * Either schedules destruction once in Start or counts fixed steps and deactivates the object;
 * hideObject picks the path.
 */
#include "ui/DestroyByTime.h"

#include "runtime/GameObject.h"
#include "runtime/Time.h"

void DestroyByTime::Start() {
    if (!hideObject) {
        rt::GameObject::Destroy(gameObject, destroyTime);
    }
}

void DestroyByTime::FixedUpdate() {
    if (!hideObject) {
        return;
    }
    elapsedTime += rt::Time::FixedDeltaTime();
    if (elapsedTime >= destroyTime) {
        gameObject->SetActive(false);
        // Counting restarts from zero, so an object activated again gets a full period.
        elapsedTime = 0.0f;
    }
}
