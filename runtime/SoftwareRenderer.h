#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

#include <string>

namespace rt {

class Engine;

// Renders the engine's current frame on the CPU (SDL's software renderer), so a screenshot needs no display.
class SoftwareRenderer {
public:
    static constexpr Color BACKGROUND{0, 0, 0, 1};
    static bool SavePng(Engine& engine, Vector2 size, const std::string& path, std::string& error);
};

} // namespace rt
