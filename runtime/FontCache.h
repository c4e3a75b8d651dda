#pragma once

#include "runtime/Font.h"

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace rt {

// Open TrueType fonts by file and pixel size, shared by every renderer and by text measuring.
class FontCache {
public:
    static FontCache& Instance();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // Null (and one log line per file) when the font cannot be opened.
    TTF_Font* Get(const Font& font, int pixelSize);
    static std::string ResolvePath(const Font& font);

private:
    FontCache() = default;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reported_;
    bool initialised_ = false;
};

} // namespace rt
