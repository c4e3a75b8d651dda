/*
 * Makes one kept object that polls the HTTP client each frame; a repeated Ensure finds it by name
 * and does nothing.
 */
#include "app/AppServices.h"

#include "runtime/GameObject.h"
#include "runtime/platform/HttpClient.h"
#include "services/DontDestroy.h"

void AppServices::Ensure() {
    if (rt::GameObject::Find(OBJECT_NAME) != nullptr)
        return;
    rt::GameObject* holder = rt::GameObject::Create(OBJECT_NAME);
    holder->AddComponent<DontDestroy>();
    holder->AddComponent<AppServices>();
}

void AppServices::Update() {
    rt::platform::HttpClient::Current().Poll();
}
