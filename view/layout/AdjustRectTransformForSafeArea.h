#pragma once

#include "runtime/Component.h"
#include "runtime/Rect.h"
#include "runtime/Vector2.h"

#include <vector>

namespace rt {
class RectTransform;
}

// Keeps a panel clear of the screen's cut-outs and of the banner ad, with extra insets per aspect class.
class AdjustRectTransformForSafeArea : public rt::Component {
public:
    rt::RectTransform* rectT = nullptr;
    float widthScreenSafe = 0;
    float heightScreenSafe = 0;
    bool adjustForBannerAd = false;
    float bannerHeightMobile = 100;
    float bannerHeightLarge2 = 100;
    float bannerHeightTable = 100;
    float ratio = 2;
    rt::Vector2 originOffSetMax;
    rt::Vector2 originOffSetMin;
    float addWidthScreenNormal = 0;
    float addHeightScreenNormal = 0;
    float addWidthScreenRatioLarge2 = 0;
    float addHeightcreenRatioLarge2 = 0;
    rt::Vector2 addOffSetMaxLarge2;
    rt::Vector2 addOffSetMinLarge2;
    float addWidthScreenRatioEqual2 = 0;
    float addHeightcreenRatioEqual2 = 0;
    rt::Vector2 addOffSetMaxEqual2;
    rt::Vector2 addOffSetMinEqual2;
    float addWidthScreenRatioTablet = 0;
    float addHeightcreenRatioTablet = 0;
    rt::Vector2 addOffSetMaxTablet;
    rt::Vector2 addOffSetMinTablet;
    float widthSafe = 0;
    float heightSafe = 0;
    int resolution = -1;
    float bannerHeight = 0;
    float ratioTablet = 1.5f;
    rt::Vector2 offSetMax;
    rt::Vector2 offSetMin;
    std::vector<rt::Rect> cutouts;
    bool isUpdate = false;

    // The aspect class's insets, offsets and banner room for the current screen.
    void ComputeValues();
    // Puts the rectangle's offsets in place; nothing when `ratio` is 0 or less.
    void Apply();

    void Start() override;
    void Update() override;
};
