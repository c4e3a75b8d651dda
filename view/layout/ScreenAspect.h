#pragma once

namespace SmartOrientation {

// The screen's aspect classes. The ratio is always the longer side over the shorter one; the classes are tested
// in the order Large2, Equal2, Tablet, Normal.
class ScreenAspect {
public:
    enum class Class { Large2, Equal2, Tablet, Normal };

    static constexpr float DEFAULT_TABLET_LIMIT = 1.5f;

    static float Ratio(float width, float height);
    static Class Of(float ratio, float tabletLimit = DEFAULT_TABLET_LIMIT);
    // The class of the current engine's screen.
    static Class OfScreen(float tabletLimit = DEFAULT_TABLET_LIMIT);
    static float ScreenRatio();
};

} // namespace SmartOrientation
