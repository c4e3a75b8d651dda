#pragma once

#include "runtime/InputEvent.h"
#include "runtime/PointerEventData.h"
#include "runtime/Ref.h"

#include <map>
#include <vector>

namespace rt {

class GameObject;

// Turns raw pointer events into events on objects. The target is the topmost touchable graphic under the
// pointer (active, raycast target on, not under an opacity group that lets touches through, inside any mask);
// each event goes to the nearest object, from the target up its parents, that handles it. Down, up and click
// go to the pressed object; begin drag, drag and end drag go to the nearest drag handler once the pointer has
// moved the drag threshold; a drag taken by another object than the press cancels the click.
class EventSystem {
public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;

    void Handle(const InputEvent& event);
    // The topmost touchable object under a screen point, or null.
    GameObject* Raycast(Vector2 screen) const;
    // The object that a touch on `hit` speaks to: the nearest one, from `hit` up its parents, that handles
    // any pointer event (down, up, click, drag, scroll), or null.
    static GameObject* Receiver(GameObject* hit);
    // The object under `screen` takes a drag now (a face-up card, say).
    bool CanDragAt(Vector2 screen) const;
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
    GameObject* Selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);
    bool IsPointerDown() const;
    // Forgets presses in progress, e.g. when the scene that held them is unloaded.
    void Reset();

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
    };

    void Down(Pointer& p, Vector2 position);
    void Move(Pointer& p, Vector2 position);
    void Up(Pointer& p, Vector2 position);
    void Scroll(Vector2 position, float amount);
    bool Accepts(int pointerId) const;

    std::map<int, Pointer> pointers_;
    float dragThreshold_ = DEFAULT_DRAG_THRESHOLD;
    Ref<GameObject> selected_;
};

} // namespace rt
