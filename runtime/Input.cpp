/*
 * Clears input state: BeginFrame drops what lasts one frame, Reset also held keys, pointers and
 * settings.
 */
#include "runtime/Input.h"

namespace rt {

void Input::Reset()
{
    held_.clear();
    used_.clear();
    BeginFrame();
    pointer_ = {};
    pressedIds_.clear();
    multiTouch_ = true;
}

void Input::BeginFrame()
{
    down_.clear();
    up_.clear();
    typed_.clear();
    pointerDown_ = false;
    pointerUp_ = false;
}

} // namespace rt
