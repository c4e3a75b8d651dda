/*
 * Joins a listener to the handler's event and keeps the handler and id needed to remove it later.
 */
#include "view/layout/OrientationSubscription.h"

#include "view/layout/DeviceOrientationHandler.h"

namespace SmartOrientation {

bool OrientationSubscription::Subscribe(std::function<void(bool)> listener)
{
    // Must come first: the new id overwrites the old one, and the earlier listener could then no
    // longer be removed.
    Unsubscribe();
    DeviceOrientationHandler* handler = DeviceOrientationHandler::instance();
    handler_ = handler;
    id_ = handler->OnVerticalOrientationChanged.AddListener(std::move(listener));
    subscribed_ = true;
    return handler->isVertical;
}

void OrientationSubscription::Unsubscribe()
{
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (DeviceOrientationHandler* handler = handler_.Get()) {
        handler->OnVerticalOrientationChanged.RemoveListener(id_);
    }
    handler_ = nullptr;
}

} // namespace SmartOrientation
