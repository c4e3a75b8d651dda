#pragma once

// How the device stands, for the windows that lay themselves out by orientation.
class DeviceShape {
public:
    // True when the device is held upright; a device lying flat or in an unknown state counts by the screen's
    // shape.
    static bool IsVertical();
};
