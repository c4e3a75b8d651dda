#pragma once

#include "runtime/KeyCode.h"
#include "runtime/Vector2.h"

#include <set>
#include <string>

namespace rt {

// Key state of the current frame, the pointer position and the multi-touch switch.
class Input {
public:
    static bool GetKey(KeyCode key) { return held_.contains(key); }
    static bool GetKeyDown(KeyCode key) { return down_.contains(key); }
    static bool GetKeyUp(KeyCode key) { return up_.contains(key); }
    // Text typed this frame (UTF-8).
    static const std::string& InputString() { return typed_; }
    static Vector2 PointerPosition() { return pointer_; }
    static bool PointerPressed() { return pressed_; }
    // Off: only the first finger down is followed; further fingers are ignored until it lifts.
    static bool MultiTouchEnabled() { return multiTouch_; }
    static void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame();
    static inline std::set<KeyCode> held_;
    static inline std::set<KeyCode> down_;
    static inline std::set<KeyCode> up_;
    static inline std::string typed_;
    static inline Vector2 pointer_;
    static inline bool pressed_ = false;
    static inline bool multiTouch_ = true;
};

} // namespace rt
