/*
 * Works out insets for a panel from the safe area, the aspect class and the banner height, and
 * writes them as rectangle offsets. Start measures the screen and computes the values once; Update
 * only calls Apply, which picks the axis from the current screen width and height. A new safe area
 * or aspect class therefore takes effect only after the values are computed again.
 */
#include "view/layout/AdjustRectTransformForSafeArea.h"

#include "runtime/RectTransform.h"
#include "runtime/Screen.h"
#include "view/layout/ScreenAspect.h"

#include <algorithm>
#include <cmath>

using SmartOrientation::ScreenAspect;

void AdjustRectTransformForSafeArea::Start()
{
    if (rectT == nullptr) {
        rectT = transform;
    }
    const rt::Rect safe = rt::Screen::SafeArea();
    const int longerScreen = std::max(rt::Screen::Width(), rt::Screen::Height());
    // Compares longer sides, whichever way the screen is turned. A longer side of 2400 with a safe
    // length of 2300.5 is floored to 2300 and leaves an inset of 100.
    const int longerSafe = static_cast<int>(std::max(std::floor(safe.width), std::floor(safe.height)));
    widthScreenSafe = heightScreenSafe = static_cast<float>(longerScreen - longerSafe);
    ComputeValues();
    // Must follow ComputeValues, which sets a banner height for every class and would undo the
    // zero.
    if (!adjustForBannerAd) {
        bannerHeight = 0;
    }
    isUpdate = false;
    Apply();
}

void AdjustRectTransformForSafeArea::Update()
{
    Apply();
}

void AdjustRectTransformForSafeArea::ComputeValues()
{
    const float r = ScreenAspect::ScreenRatio();
    // Tablet is tested first here; with a limit below 2 the class is the same as everywhere else.
    if (r <= ratioTablet) {
        bannerHeight = bannerHeightTable;
        widthSafe = widthScreenSafe + addWidthScreenRatioTablet;
        heightSafe = heightScreenSafe + addHeightcreenRatioTablet;
        offSetMax = originOffSetMax + addOffSetMaxTablet;
        offSetMin = originOffSetMin + addOffSetMinTablet;
    } else if (r > 2.0f) {
        bannerHeight = bannerHeightLarge2;
        widthSafe = widthScreenSafe + addWidthScreenRatioLarge2;
        heightSafe = heightScreenSafe + addHeightcreenRatioLarge2;
        offSetMax = originOffSetMax + addOffSetMaxLarge2;
        offSetMin = originOffSetMin + addOffSetMinLarge2;
    } else if (r == 2.0f) {
        // A ratio of exactly 2 shares the banner height of the larger ratios but has its own
        // insets and offsets.
        bannerHeight = bannerHeightLarge2;
        widthSafe = widthScreenSafe + addWidthScreenRatioEqual2;
        heightSafe = heightScreenSafe + addHeightcreenRatioEqual2;
        offSetMax = originOffSetMax + addOffSetMaxEqual2;
        offSetMin = originOffSetMin + addOffSetMinEqual2;
    } else {
        bannerHeight = bannerHeightMobile;
        // Only in this class does the extra inset grow with the ratio: 10 at a ratio of 1.8 adds
        // 18.
        widthSafe = widthScreenSafe + addWidthScreenNormal * r;
        heightSafe = heightScreenSafe + addHeightScreenNormal * r;
        offSetMax = originOffSetMax;
        offSetMin = originOffSetMin;
    }
    for (const rt::Rect& cutout : cutouts) {
        // The smaller side counts as the cutout's depth: one of 80 by 30 adds 30 to both insets.
        const float extra = std::min(cutout.width, cutout.height);
        widthSafe += extra;
        heightSafe += extra;
    }
}

void AdjustRectTransformForSafeArea::Apply()
{
    // The ratio is a divisor below, so zero must not get past this point.
    if (ratio <= 0 || rectT == nullptr) {
        return;
    }
    rt::Vector2 max;
    rt::Vector2 min;
    if (rt::Screen::Width() > rt::Screen::Height()) {
        // In landscape the insets go on x and the banner on y; in portrait both fall on y. An
        // inset of 100 with a ratio of 2 gives an offset of 50, while the banner height is added
        // undivided.
        max = {-widthSafe / ratio, offSetMax.y};
        min = {heightSafe / ratio, offSetMin.y + bannerHeight};
    } else {
        max = {offSetMax.x, -widthSafe / ratio};
        min = {offSetMin.x, heightSafe / ratio + bannerHeight};
    }
    // Runs every frame to follow the screen; offsets already in place (to rounding) are left alone, so an idle
    // screen requests no redraw.
    const auto near = [](rt::Vector2 a, rt::Vector2 b) {
        constexpr float EPSILON = 1e-3f;
        return std::abs(a.x - b.x) < EPSILON && std::abs(a.y - b.y) < EPSILON;
    };
    // Compares with the rectangle's real offsets, not a remembered copy, so offsets changed
    // elsewhere are put back on the next frame.
    if (near(rectT->OffsetMax(), max) && near(rectT->OffsetMin(), min)) {
        return;
    }
    rectT->SetOffsetMax(max);
    rectT->SetOffsetMin(min);
}
