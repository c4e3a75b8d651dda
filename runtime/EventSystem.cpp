/*
 * Turns input events into handler calls on scene objects. Handle routes an event to Down, Move, Up
 * or Scroll, which find the object under the point with Raycast and then climb its parents to the
 * nearest one with a fitting handler. State between a press and its release lives in pointers_,
 * keyed by pointer id, so moves and releases without an accepted press are ignored. The selection
 * is a single object shared by all pointers.
 */
#include "runtime/EventSystem.h"

#include "runtime/Canvas.h"
#include "runtime/CanvasGroup.h"
#include "runtime/GameObject.h"
#include "runtime/Graphic.h"
#include "runtime/IBeginDragHandler.h"
#include "runtime/IDeselectHandler.h"
#include "runtime/IDragHandler.h"
#include "runtime/IEndDragHandler.h"
#include "runtime/IPointerClickHandler.h"
#include "runtime/IPointerDownHandler.h"
#include "runtime/IPointerUpHandler.h"
#include "runtime/IScrollHandler.h"
#include "runtime/ISelectHandler.h"
#include "runtime/Input.h"
#include "runtime/RectMask2D.h"

#include <algorithm>

namespace rt {

namespace {

// Collects before anything is called, so handlers may change the object's components without
// disturbing the walk over them. Inactive or disabled components are left out, which makes their
// object count as having no such handler.
template <class H>
std::vector<H*> HandlersOn(GameObject* object)
{
    std::vector<H*> handlers;
    for (const auto& c : object->Components()) {
        if (auto* h = dynamic_cast<H*>(c.get()); h != nullptr && c->IsActiveAndEnabled()) {
            handlers.push_back(h);
        }
    }
    return handlers;
}

// The climb includes `start` itself; a null `start` gives null.
template <class H>
GameObject* HandlerObject(GameObject* start)
{
    for (GameObject* o = start; o != nullptr; o = o->Parent()) {
        if (!HandlersOn<H>(o).empty()) {
            return o;
        }
    }
    return nullptr;
}

// Sends the event to every handler on `object`; the object may lose them while they run.
template <class H, class F>
bool Execute(GameObject* object, F&& call)
{
    if (object == nullptr) {
        return false;
    }
    // A handler may destroy the object, which would leave the remaining pointers in the list
    // dangling, so the loop checks this before each call.
    const Ref<GameObject> alive(object);
    const auto handlers = HandlersOn<H>(object);
    for (H* h : handlers) {
        if (!alive) {
            break;
        }
        call(*h);
    }
    // True means handlers were found, even if the loop stopped early.
    return !handlers.empty();
}

// The nearest object with a handler takes the event; its parents are not told.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& call)
{
    GameObject* target = HandlerObject<H>(start);
    Execute<H>(target, call);
    return target;
}

// True when an enabled group lets touches through: the walk then skips the object with its whole
// subtree, and whatever lies behind can be hit.
bool BlocksTouches(const GameObject& object)
{
    for (const CanvasGroup* group : object.Parts().groups) {
        if (group->Enabled() && !group->BlocksRaycasts()) {
            return true;
        }
    }
    return false;
}

// World transforms are carried down the walk, as drawing does, rather than rebuilt from the root per graphic.
void RaycastSubtree(GameObject& object, const Matrix2D& parentWorld, Vector2 screen, GameObject*& hit)
{
    if (!object.ActiveSelf() || object.IsDestroying() || BlocksTouches(object)) {
        return;
    }
    const GameObject::DrawParts& parts = object.Parts();
    // A point outside an enabled mask can hit neither the object nor anything below it.
    if (parts.mask != nullptr && parts.mask->Enabled()) {
        if (!object.Transform().WorldRect().Contains(screen)) {
            return;
        }
    }
    const Matrix2D world = parentWorld * object.Transform().LocalMatrix();
    // The inverse is computed at most once per object, and not at all without an enabled raycast
    // target.
    bool inverted = false;
    Vector2 local;
    for (const Graphic* g : parts.graphics) {
        if (g->Enabled() && g->RaycastTarget()) {
            if (!inverted) {
                local = world.Inverse().Apply(screen);
                inverted = true;
            }
            // There is no early exit: a later hit replaces an earlier one. With a panel and two
            // overlapping children under the point, `hit` goes from panel to child 0 to child 1,
            // and child 1 wins.
            if (object.Transform().GetRect().Contains(local)) {
                hit = &object;
            }
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        RaycastSubtree(*object.Child(i), world, screen, hit);
    }
}

} // namespace

// All canvases share one `hit`, so a canvas later in the sorted order wins over an earlier one.
GameObject* EventSystem::Raycast(Vector2 screen) const
{
    GameObject* hit = nullptr;
    for (Canvas* canvas : Canvas::SortedRootCanvases()) {
        RaycastSubtree(*canvas->gameObject, Matrix2D::Identity(), screen, hit);
    }
    return hit;
}

// Select and deselect handlers do not count here, so an object with just those is passed over.
GameObject* EventSystem::Receiver(GameObject* hit)
{
    for (GameObject* o = hit; o != nullptr; o = o->Parent()) {
        if (!HandlersOn<IPointerDownHandler>(o).empty() || !HandlersOn<IPointerUpHandler>(o).empty() ||
            !HandlersOn<IPointerClickHandler>(o).empty() || !HandlersOn<IBeginDragHandler>(o).empty() ||
            !HandlersOn<IDragHandler>(o).empty() || !HandlersOn<IEndDragHandler>(o).empty() ||
            !HandlersOn<IScrollHandler>(o).empty()) {
            return o;
        }
    }
    return nullptr;
}

// The nearest object with a begin-drag handler decides alone: if none of its handlers agrees, the
// parents are not asked.
bool EventSystem::CanDragAt(Vector2 screen) const
{
    for (GameObject* o = Raycast(screen); o != nullptr; o = o->Parent()) {
        const auto handlers = HandlersOn<IBeginDragHandler>(o);
        if (!handlers.empty()) {
            return std::any_of(handlers.begin(), handlers.end(), [](const IBeginDragHandler* h) { return h->CanBeginDrag(); });
        }
    }
    return false;
}

// Without multi-touch, a second finger is refused while another is held. If pointer 0 is down, a
// press of pointer 1 gets no entry, so its moves and release are dropped too.
bool EventSystem::Accepts(int pointerId) const
{
    if (Input::MultiTouchEnabled()) {
        return true;
    }
    for (const auto& [id, p] : pointers_) {
        if (p.pressed && id != pointerId) {
            return false;
        }
    }
    return true;
}

void EventSystem::Handle(const InputEvent& event)
{
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        if (Accepts(event.pointerId)) {
            Pointer& p = pointers_[event.pointerId];
            p.data.pointerId = event.pointerId;
            Down(p, event.position);
        }
        break;
    case InputEvent::Kind::PointerMove:
        if (auto it = pointers_.find(event.pointerId); it != pointers_.end() && it->second.pressed) {
            Move(it->second, event.position);
        }
        break;
    case InputEvent::Kind::PointerUp:
        if (auto it = pointers_.find(event.pointerId); it != pointers_.end() && it->second.pressed) {
            Up(it->second, event.position);
            // Erasing the entry makes the next press with this id start from fresh data.
            pointers_.erase(it);
        }
        break;
    case InputEvent::Kind::Scroll:
        Scroll(event.position, event.scroll);
        break;
    default:
        break;
    }
}

bool EventSystem::IsPointerDown() const
{
    for (const auto& [id, p] : pointers_) {
        if (p.pressed) {
            return true;
        }
    }
    return false;
}

// Forgets presses and selection silently: no pointer-up, end-drag or deselect handler is called.
void EventSystem::Reset()
{
    pointers_.clear();
    selected_ = nullptr;
}

void EventSystem::SetSelected(GameObject* object)
{
    if (selected_.Get() == object) {
        return;
    }
    if (GameObject* old = selected_.Get()) {
        // Cleared before the call, so a handler that clears the selection again returns at once
        // instead of being notified twice.
        selected_ = nullptr;
        Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    }
    selected_ = object;
    if (object != nullptr) {
        Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

void EventSystem::Down(Pointer& p, Vector2 position)
{
    PointerEventData& d = p.data;
    GameObject* hit = Raycast(position);
    p.pressed = true;
    d.position = d.pressPosition = position;
    d.delta = {};
    d.dragging = false;
    d.used = false;
    d.eligibleForClick = true;
    d.pointerCurrentRaycast = hit;
    d.rawPointerPress = hit;

    // Runs before the press is delivered, so the old selection is told first. A press on nothing
    // selectable clears the selection.
    SetSelected(HandlerObject<ISelectHandler>(hit));

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&d](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Lets an object that handles clicks but not presses still be the pressed one, which Up needs
    // for a click.
    if (pressed == nullptr) {
        pressed = HandlerObject<IPointerClickHandler>(hit);
    }
    d.pointerPress = pressed;
    // Fixed for the whole press: the drag stays with this object even when the pointer leaves it.
    d.pointerDrag = hit != nullptr ? HandlerObject<IDragHandler>(hit) : nullptr;
}

void EventSystem::Move(Pointer& p, Vector2 position)
{
    PointerEventData& d = p.data;
    // Must precede the update of the position, which still holds the previous point here.
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = Raycast(position);
    GameObject* dragTarget = d.pointerDrag.Get();
    if (dragTarget == nullptr) {
        return;
    }
    // Measured from the press point, not summed over moves. With a threshold of 10, a press at
    // (0,0) moved to (6,0) does not start a drag; going on to (6,8) does, with a delta of (0,8).
    if (!d.dragging && Vector2::Distance(d.pressPosition, position) >= dragThreshold_) {
        d.dragging = true;
        Execute<IBeginDragHandler>(dragTarget, [&d](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    if (!d.dragging) {
        return;
    }
    // A drag taken by another object, such as a list around a button, releases the pressed object
    // early and cancels its click. If both are the same object, the click stays possible.
    if (GameObject* pressed = d.pointerPress.Get(); pressed != nullptr && pressed != d.pointerDrag.Get()) {
        Execute<IPointerUpHandler>(pressed, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
    }
    // Read again, since the handlers above may have destroyed the target.
    Execute<IDragHandler>(d.pointerDrag.Get(), [&d](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Up(Pointer& p, Vector2 position)
{
    PointerEventData& d = p.data;
    // Delivers the final stretch as a move first, which may itself start a drag.
    if (position != d.position) {
        Move(p, position);
    }
    // Cleared before the handlers run, so IsPointerDown no longer counts this pointer in them.
    p.pressed = false;
    GameObject* over = Raycast(position);
    d.pointerCurrentRaycast = over;
    GameObject* pressed = d.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The second read of pointerPress catches an object destroyed by its own pointer-up handler.
    // Releasing over a child still counts as a click if the climb from there reaches the pressed
    // object first.
    if (pressed != nullptr && d.eligibleForClick && d.pointerPress.Get() == pressed &&
        HandlerObject<IPointerClickHandler>(over) == pressed) {
        ++d.clickCount;
        Execute<IPointerClickHandler>(pressed, [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        Execute<IEndDragHandler>(d.pointerDrag.Get(), [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
}

// Uses its own event data, so scrolling needs no press and leaves held pointers untouched.
void EventSystem::Scroll(Vector2 position, float amount)
{
    PointerEventData d;
    d.position = position;
    d.scrollDelta = {0, amount};
    GameObject* hit = Raycast(position);
    d.pointerCurrentRaycast = hit;
    ExecuteHierarchy<IScrollHandler>(hit, [&d](IScrollHandler& h) { h.OnScroll(d); });
}

} // namespace rt
