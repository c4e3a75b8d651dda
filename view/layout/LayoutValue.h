#pragma once

// Minimum sizes of a layout element for one aspect class.
struct LayoutValue {
    float minWidth = 0;
    float minHeight = 0;
    bool useDefaultValue = true;
    // The minimums are divisors of the target rectangle's size instead of sizes.
    bool useRateRect = false;
};
