#pragma once

#include "runtime/Rect.h"

#include <vector>

namespace rt {

class DrawList;

// What changed on the screen between two recorded frames. A call that kept its look and its order among the
// others draws the same pixels again; every other call, of either frame, marks the pixels it touches as
// damaged. The damage comes as a few rectangles of whole pixels (origin lower-left).
class FrameDamage {
public:
    // Beyond this many rectangles, the nearest are merged.
    static constexpr int MAX_RECTS = 8;

    static std::vector<Rect> Between(const DrawList& before, const DrawList& after);
    // The whole screen of `list`.
    static std::vector<Rect> Everything(const DrawList& list);
    // Merges rectangles whose union is no bigger than the two apart, then the pairs that waste the least, until at most MAX_RECTS are
    // left; a set that covers most of the screen becomes the whole screen.
    static std::vector<Rect> Simplify(std::vector<Rect> rects, Rect screen);
    static float Area(const std::vector<Rect>& rects);
};

} // namespace rt
