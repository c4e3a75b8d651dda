/*
 * Goes by the reported orientation when it is one of four definite poses, and otherwise compares
 * the screen's sides, a square counting as vertical.
 */
#include "ui/DeviceShape.h"

#include "runtime/Screen.h"

bool DeviceShape::IsVertical() {
    switch (rt::Screen::GetDeviceOrientation()) {
    case rt::DeviceOrientation::Portrait:
    case rt::DeviceOrientation::PortraitUpsideDown: return true;
    case rt::DeviceOrientation::LandscapeLeft:
    case rt::DeviceOrientation::LandscapeRight: return false;
    default: return rt::Screen::Height() >= rt::Screen::Width();
    }
}
