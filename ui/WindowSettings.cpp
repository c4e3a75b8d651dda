#include "ui/WindowSettings.h"

#include "ui/ResourcesContainer.h"

WindowSettings& WindowSettings::Instance() {
    // Read through the container every time: it lives with its scene, and a cached copy would outlive it.
    return *ResourcesContainer::WindowSettings();
}
