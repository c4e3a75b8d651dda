#pragma once

#include "game/Winnability.h"
#include "runtime/Component.h"
#include "runtime/Image.h"
#include "runtime/Ref.h"
#include "runtime/Text.h"

#include <array>
#include <memory>
#include <string>

// One layout's "still winnable" read-out in the status bar: a small icon and a word or two beside it.
class WinnableIndicator : public rt::Component {
public:
    static constexpr const char* WINNABLE_TEXT = "Winnable";
    static constexpr const char* LOST_TEXT = "Not winnable";
    static constexpr const char* THINKING_TEXT = "Thinking";
    static constexpr const char* UNKNOWN_TEXT = "Can't tell";
    // A verdict kept up while the next one is worked out is drawn this faint.
    static constexpr float STALE_ALPHA = 0.4f;

    rt::Ref<rt::Image> icon;
    rt::Ref<rt::Text> label;
    // A label that makes room while the read-out shows (the landscape mode label), and how far it moves up.
    rt::Ref<rt::GameObject> companion;
    float companionLift = 0;

    // Off hides the read-out.
    void Show(Winnability state, bool stale);

    static std::string TextFor(Winnability state);
    static std::string PictureFor(Winnability state);

private:
    bool lifted = false;
    // Made once per state, so a change of state does not hand the renderer a new picture to load.
    std::array<std::shared_ptr<rt::Sprite>, 5> pictures;
};
