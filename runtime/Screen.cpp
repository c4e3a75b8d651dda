/*
 * Answers screen queries from the current engine's backend, while the requested orientation, the
 * turn setting and the device override are static state that Reset puts back to defaults. When no
 * orientation is requested, or no device override is set, the answer comes from the window's
 * shape.
 */
#include "runtime/Screen.h"

#include "runtime/Engine.h"
#include "runtime/Redraw.h"

namespace rt {

namespace {
bool IsPortraitShape(Vector2 size)
{
    // A square counts as portrait.
    return size.y >= size.x;
}

bool IsPortrait(ScreenOrientation o)
{
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
} // namespace

void Screen::Reset()
{
    requested_ = ScreenOrientation::AutoRotation;
    turnWindow_ = true;
    deviceOverride_.reset();
}

Vector2 Screen::Size()
{
    return Engine::Current().GetBackend().ScreenSize();
}

int Screen::Width()
{
    return static_cast<int>(Size().x);
}

int Screen::Height()
{
    return static_cast<int>(Size().y);
}

Rect Screen::SafeArea()
{
    return Engine::Current().GetBackend().SafeArea();
}

ScreenOrientation Screen::Orientation()
{
    if (requested_ != ScreenOrientation::AutoRotation && requested_ != ScreenOrientation::Unknown) {
        return requested_;
    }
    return IsPortraitShape(Size()) ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(ScreenOrientation orientation)
{
    requested_ = orientation;
    if (!turnWindow_ || orientation == ScreenOrientation::AutoRotation || orientation == ScreenOrientation::Unknown) {
        return;
    }
    const Vector2 size = Size();
    // Asking for Portrait at 1920 x 1080 resizes to 1080 x 1920. LandscapeRight there changes
    // nothing, as the shape already fits; a square has nothing to swap.
    if (IsPortrait(orientation) != IsPortraitShape(size) && size.x != size.y) {
        Engine::Current().GetBackend().Resize({size.y, size.x});
        Redraw::Request();
    }
}

DeviceOrientation Screen::GetDeviceOrientation()
{
    if (deviceOverride_) {
        return *deviceOverride_;
    }
    return IsPortraitShape(Size()) ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

} // namespace rt
