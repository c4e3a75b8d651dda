#pragma once

#include "runtime/Component.h"

// The per-frame duties of the platform services that the frame loop leaves to the app: outside answers are
// delivered on the main thread once a frame. Lives on a kept object for the whole run.
class AppServices : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "AppServices";

    // The one kept object, made when the first scene is built.
    static void Ensure();

    void Update() override;
};
