#include "view/layout/OrientationSubscription.h"

#include "view/layout/DeviceOrientationHandler.h"

namespace SmartOrientation {

bool OrientationSubscription::Subscribe(std::function<void(bool)> listener)
{
    Unsubscribe();
    DeviceOrientationHandler* handler = DeviceOrientationHandler::instance();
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
    if (DeviceOrientationHandler::destroyed) {
        return;
    }
    if (DeviceOrientationHandler* handler = DeviceOrientationHandler::existing()) {
        handler->OnVerticalOrientationChanged.RemoveListener(id_);
    }
}

} // namespace SmartOrientation
