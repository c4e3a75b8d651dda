#pragma once

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Ref.h"

#include "runtime/Sprite.h"

#include <memory>
#include <vector>

// The play background: the picture chosen in the settings, from the portrait or the landscape list, shown again
// when the orientation differs from the one at start (or every frame with useUpdate).
class BackGround : public rt::Component {
public:
    bool useUpdate = false;
    // Shown only with the first background.
    rt::Ref<rt::GameObject> titleInBackGround;
    bool isVertical = true;
    // The image settings' background lists, put in by the scene that makes the table.
    std::vector<std::shared_ptr<rt::Sprite>> backgroundPortrait;
    std::vector<std::shared_ptr<rt::Sprite>> background;

    void ShowBackground(int index);

    void Start() override;
    void Update() override;

private:
    bool Vertical() const;
};
