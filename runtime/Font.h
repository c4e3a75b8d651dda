#pragma once

#include <string>

namespace rt {

// A TrueType font by file. The default is DejaVu Sans, which the game ships in assets/fonts/; a bare file name
// is looked up there first, then in the system font folder (FontCache::Candidates); a path is used as it is.
struct Font {
    std::string file = "DejaVuSans.ttf";

    static Font Default() { return {}; }
    static Font Bold() { return {"DejaVuSans-Bold.ttf"}; }
    bool operator==(const Font&) const = default;
};

} // namespace rt
