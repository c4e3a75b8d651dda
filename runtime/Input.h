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
    // Takes this press of `key` for the caller: from now until it is released nobody else sees it go down or come
    // up (Escape cancelling a card picked up with the keyboard is not also the back key).
    static void UseKey(KeyCode key)
    {
        down_.erase(key);
        used_.insert(key);
    }
    // Text typed this frame (UTF-8).
    static const std::string& InputString() { return typed_; }
    static Vector2 PointerPosition() { return pointer_; }
    // Held down now; went down this frame; came up this frame (any pointer: the mouse or a finger).
    static bool PointerPressed() { return !pressedIds_.empty(); }
    static bool GetPointerDown() { return pointerDown_; }
    static bool GetPointerUp() { return pointerUp_; }
    static int TouchCount() { return static_cast<int>(pressedIds_.size()); }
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
    static inline std::set<KeyCode> used_;
    static inline std::string typed_;
    static inline Vector2 pointer_;
    static inline std::set<int> pressedIds_;
    static inline bool pointerDown_ = false;
    static inline bool pointerUp_ = false;
    static inline bool multiTouch_ = true;
};

} // namespace rt
