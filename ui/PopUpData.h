#pragma once

#include "runtime/GameObject.h"
#include "runtime/Ref.h"
#include "runtime/Vector2.h"

#include <functional>

// One window on the pop-up stack: the object, its start offset and what to run when it is finally removed.
class PopUpData {
public:
    PopUpData(rt::GameObject* obj, rt::Vector2 position, std::function<void()> callback)
        : obj(obj), rt(obj != nullptr ? &obj->Transform() : nullptr), position(position), callback(std::move(callback)) {}

    rt::GameObject* Obj() const { return obj.Get(); }
    rt::RectTransform* RT() const { return obj ? rt : nullptr; }
    rt::Vector2 Position() const { return position; }
    const std::function<void()>& Callback() const { return callback; }

    // The window at its start offset, stretched over the holder (size delta zero) at scale one.
    void SetInitPositionTransform() const {
        if (rt::RectTransform* t = RT()) {
            t->SetSizeDelta({0.0f, 0.0f});
            t->SetLocalScale({1.0f, 1.0f, 1.0f});
            t->SetLocalPosition({position.x, position.y, 0.0f});
        }
    }

private:
    rt::Ref<rt::GameObject> obj;
    rt::RectTransform* rt;
    rt::Vector2 position;
    std::function<void()> callback;
};
