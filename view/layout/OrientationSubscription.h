#pragma once

#include "runtime/Event.h"
#include "runtime/Ref.h"

#include <functional>

class DeviceOrientationHandler;

namespace SmartOrientation {

// A listener on the orientation handler's portrait/landscape event that leaves it again when dropped, unless
// the handler it joined is already gone. It remembers that handler itself, so a handler made anew in the
// meantime never keeps a listener of a dropped layout.
class OrientationSubscription {
public:
    OrientationSubscription() = default;
    OrientationSubscription(const OrientationSubscription&) = delete;
    OrientationSubscription& operator=(const OrientationSubscription&) = delete;
    ~OrientationSubscription() { Unsubscribe(); }

    // Subscribes `listener` and returns the handler's current flag.
    bool Subscribe(std::function<void(bool)> listener);
    void Unsubscribe();
    bool Subscribed() const { return subscribed_; }

private:
    rt::Ref<::DeviceOrientationHandler> handler_;
    rt::Event<bool>::ListenerId id_ = 0;
    bool subscribed_ = false;
};

} // namespace SmartOrientation
