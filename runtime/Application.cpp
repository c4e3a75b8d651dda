#include "runtime/Application.h"

#include "runtime/Engine.h"

namespace rt {

void Application::Quit()
{
    Engine::Current().Quit();
}

void Application::MoveToBackground()
{
    Backend& backend = Engine::Current().GetBackend();
    backend.Minimize();
    // A window reports its own minimising; without one the pause is told here.
    if (backend.IsHeadless()) {
        Engine::Current().SetApplicationPause(true);
    }
}

bool Application::IsHeadless()
{
    return Engine::Current().GetBackend().IsHeadless();
}

} // namespace rt
