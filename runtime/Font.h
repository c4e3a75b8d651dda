#pragma once

#include <string>

namespace rt {

// A TrueType font by file. The default is the system's DejaVu Sans (Debian package fonts-dejavu-core); a bare
// file name is looked up in the system font folder, a path is used as it is.
struct Font {
    std::string file = "DejaVuSans.ttf";

    static Font Default() { return {}; }
    static Font Bold() { return {"DejaVuSans-Bold.ttf"}; }
    bool operator==(const Font&) const = default;
};

} // namespace rt
