#pragma once

// Padding and spacing of a row or column group for one aspect class.
struct HorizontalOrVerticalLayoutValue {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    float spacing = 0;
    bool useDefaultValue = true;
};
