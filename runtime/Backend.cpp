/*
 * Passes the engine and the current ScreenSize to SoftwareRenderer::SavePng to save a screenshot.
 */
#include "runtime/Backend.h"

#include "runtime/SoftwareRenderer.h"

namespace rt {

bool Backend::SaveScreenshot(Engine& engine, const std::string& path, std::string& error)
{
    return SoftwareRenderer::SavePng(engine, ScreenSize(), path, error);
}

} // namespace rt
