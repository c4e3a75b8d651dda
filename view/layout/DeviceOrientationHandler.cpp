/*
 * Decides the orientation from the player's setting or the device, applies it to the screen and
 * tells the listeners. One shared handler, made on demand, survives scene changes. Start applies a
 * first orientation; Update then waits out a delay and checks each frame until a change is
 * applied, which restarts the delay. Other layout code reads isVertical or listens to the events.
 */
#include "view/layout/DeviceOrientationHandler.h"

#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "runtime/Screen.h"
#include "runtime/Time.h"

#include <algorithm>

namespace {
constexpr const char* OBJECT_NAME = "DeviceOrientationHandler";
}

DeviceOrientationHandler* DeviceOrientationHandler::instance()
{
    if (instance_ == nullptr) {
        rt::GameObject* object = rt::GameObject::Create(OBJECT_NAME);
        rt::GameObject::DontDestroyOnLoad(object);
        // The constructor sets instance_, so the pointer is ready for the return below.
        object->AddComponent<DeviceOrientationHandler>();
    }
    return instance_;
}

DeviceOrientationHandler::DeviceOrientationHandler()
{
    instance_ = this;
}

DeviceOrientationHandler::~DeviceOrientationHandler()
{
    // A handler that has already been replaced must not clear its successor's pointer.
    if (instance_ == this) {
        instance_ = nullptr;
        destroyed = true;
    }
}

rt::DeviceOrientation DeviceOrientationHandler::deviceOrientation() const
{
    switch (GameSettings::Instance().orientationType) {
    case GameSettings::OrientationType::Portrait:
        // Matches the value ApplyOrientation stores for this setting. Any other value here would
        // look like a change at each check and apply the orientation over and over.
        return rt::DeviceOrientation::PortraitUpsideDown;
    case GameSettings::OrientationType::LandSpace:
        return rt::DeviceOrientation::LandscapeLeft;
    case GameSettings::OrientationType::Auto:
        break;
    }
    return rt::Screen::GetDeviceOrientation();
}

bool DeviceOrientationHandler::isOrientationAllowed(rt::DeviceOrientation orientation) const
{
    return std::find(allovedOrientations.begin(), allovedOrientations.end(), orientation) !=
           allovedOrientations.end();
}

void DeviceOrientationHandler::ApplyOrientation(rt::DeviceOrientation orientation)
{
    // Restarts the wait, so two changes found by Update are at least DELAY_IN_SECONDS apart.
    localTimer = 0.0f;
    switch (GameSettings::Instance().orientationType) {
    case GameSettings::OrientationType::Auto:
        currentOrientation = orientation;
        // Converts by number, so both enums must give the same orientation the same value. The
        // argument counts only under Auto; the fixed settings below ignore it.
        rt::Screen::SetOrientation(static_cast<rt::ScreenOrientation>(static_cast<int>(orientation)));
        break;
    case GameSettings::OrientationType::Portrait:
        // The layout's value differs from the screen's, so that a later Auto setting always sees a change.
        currentOrientation = rt::DeviceOrientation::PortraitUpsideDown;
        rt::Screen::SetOrientation(rt::ScreenOrientation::Portrait);
        break;
    case GameSettings::OrientationType::LandSpace:
        currentOrientation = rt::DeviceOrientation::LandscapeLeft;
        rt::Screen::SetOrientation(rt::ScreenOrientation::LandscapeLeft);
        break;
    }
    if (prevOrientation != currentOrientation) {
        prevOrientation = currentOrientation;
    }
    OnDeviceOrientationChanged.Invoke(currentOrientation);
    OnScreenOrientationChanged.Invoke(static_cast<rt::ScreenOrientation>(static_cast<int>(currentOrientation)));
    // Set between the two pairs of events: listeners of the first pair still read the previous
    // flag, those of the second pair the new one.
    isVertical = currentOrientation == rt::DeviceOrientation::Portrait ||
                 currentOrientation == rt::DeviceOrientation::PortraitUpsideDown;
    OnVerticalOrientationChanged.Invoke(isVertical);
    OnVerticalOrientationWin.Invoke(isVertical);
}

void DeviceOrientationHandler::CheckOrientation()
{
    const rt::DeviceOrientation wanted = deviceOrientation();
    // A reading that is not in the allowed list leaves the current layout in place.
    if (isOrientationAllowed(wanted) && wanted != currentOrientation) {
        ApplyOrientation(wanted);
    }
}

void DeviceOrientationHandler::FirstTimeSetUp()
{
    const rt::DeviceOrientation wanted = deviceOrientation();
    // Startup needs some orientation to lay out for, so a reading that is not allowed becomes
    // Portrait here, where CheckOrientation would skip it.
    ApplyOrientation(isOrientationAllowed(wanted) ? wanted : rt::DeviceOrientation::Portrait);
}

void DeviceOrientationHandler::Start()
{
    destroyed = false;
    FirstTimeSetUp();
    prevOrientation = currentOrientation;
}

void DeviceOrientationHandler::Update()
{
    // Real time: the device turns while the game's clock stands still (a full-screen ad, a coffee break), and
    // what is shown then must be laid out for the screen as it is.
    if (localTimer < DELAY_IN_SECONDS) {
        // The frame that completes the delay only counts time; the check starts on the following
        // one.
        localTimer += rt::Time::UnscaledDeltaTime();
    } else {
        CheckOrientation();
    }
}

void DeviceOrientationHandler::OnDestroy()
{
    destroyed = true;
    if (instance_ == this) {
        // With the pointer cleared, a later instance() call makes a new handler, and the
        // destructor of this one then changes nothing.
        instance_ = nullptr;
    }
}
