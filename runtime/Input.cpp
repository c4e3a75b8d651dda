#include "runtime/Input.h"

namespace rt {

void Input::Reset()
{
    held_.clear();
    BeginFrame();
    pointer_ = {};
    pressed_ = false;
    multiTouch_ = true;
}

void Input::BeginFrame()
{
    down_.clear();
    up_.clear();
    typed_.clear();
}

} // namespace rt
