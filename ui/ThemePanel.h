#pragma once

#include "runtime/Prefab.h"
#include "runtime/Vector2.h"

#include <string>

class PanelControl;

// The shared template of one theme choice (ResourcesContainer.Panel): a tile with the choice's picture on a
// button, a gold frame and a check mark for the chosen one. Stretched inside, so any tile size will do.
class ThemePanel {
public:
    static rt::Prefab Prefab();
    // Gives a made panel its tile size and pictures, with the picture `inset` from the tile's edges and
    // `labelHeight` kept free at the bottom for a name.
    static void Shape(PanelControl& panel, rt::Vector2 size, const char* tilePicture, const char* framePicture,
                      float labelHeight = 0);
    // "navy-lattice" of "backs/navy-lattice.svg".
    static std::string NameOf(const std::string& path);
};
