/*
 * Shows one of three layouts, chosen by orientation and, in landscape, also by screen ratio. Start
 * subscribes to turns and applies the returned flag at once, without waiting for a turn.
 */
#include "view/layout/SmartOrientationCalendar.h"

#include "runtime/GameObject.h"
#include "runtime/platform/Log.h"
#include "view/layout/ScreenAspect.h"

#include <sstream>

namespace SmartOrientation {

namespace {
void Show(const rt::Ref<rt::GameObject>& layout, bool visible)
{
    if (layout) {
        layout->SetActive(visible);
    }
}
} // namespace

void SmartOrientationCalendar::Start()
{
    Apply(subscription_.Subscribe([this](bool vert) { Apply(vert); }));
}

void SmartOrientationCalendar::OnDestroy()
{
    // The listener captures this object, so it has to leave the event before the object goes.
    subscription_.Unsubscribe();
}

void SmartOrientationCalendar::Apply(bool vert)
{
    bool tablet = false;
    if (!vert) {
        const float ratio = ScreenAspect::ScreenRatio();
        std::ostringstream line;
        line << "Calendar aspect = " << ratio;
        rt::platform::Log::Write(line.str());
        // A 3:2 screen, at 1.5, takes the tablet layout; 1.6 does not.
        tablet = ratio < TABLET_RATIO_LIMIT;
    }
    Show(portraitLayout, vert);
    Show(landscapeLayout, !vert && !tablet);
    Show(landscapeLayoutiPad, !vert && tablet);
}

} // namespace SmartOrientation
