#include "runtime/Application.h"

#include "runtime/Engine.h"

namespace rt {

void Application::Quit()
{
    Engine::Current().Quit();
}

void Application::MoveToBackground()
{
    Engine::Current().GetBackend().Minimize();
    Engine::Current().SetApplicationPause(true);
}

bool Application::IsHeadless()
{
    return Engine::Current().GetBackend().IsHeadless();
}

} // namespace rt
