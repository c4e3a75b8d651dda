/*
 * Marks the object in Awake, before its Start would run.
 */
#include "services/DontDestroy.h"

#include "runtime/GameObject.h"

void DontDestroy::Awake() {
    rt::GameObject::DontDestroyOnLoad(gameObject);
}
