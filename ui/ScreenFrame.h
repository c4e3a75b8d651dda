#pragma once

#include "runtime/Component.h"
#include "runtime/Sprite.h"
#include "runtime/Vector2.h"

#include <functional>
#include <memory>

// Gives a screen's panel its portrait or its landscape shape (size and picture) from the shape of its window,
// shrunk to fit when the window is smaller still; what lies inside is anchored to the panel's edges and
// follows. `onShapeChanged` runs after a change, with true for portrait.
class ScreenFrame : public rt::Component {
public:
    rt::Vector2 portraitSize;
    rt::Vector2 landscapeSize;
    std::shared_ptr<rt::Sprite> portraitPicture;
    std::shared_ptr<rt::Sprite> landscapePicture;
    float margin = 40.0f;
    std::function<void(bool)> onShapeChanged;

    bool IsPortrait() const { return portrait; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply(bool force);

    bool portrait = true;
    bool applied = false;
};
