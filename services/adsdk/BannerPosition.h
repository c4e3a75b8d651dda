#pragma once

// Where the ad SDK places a banner on the screen.
enum class BannerPosition { TopCenter, BottomCenter };
