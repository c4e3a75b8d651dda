#pragma once

#include "runtime/Font.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace rt {

// Open TrueType fonts by file and pixel size, shared by every renderer and by text measuring.
class FontCache {
public:
    static FontCache& Instance();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // A font that cannot be opened gives the default font (and one log line per file); null when the default
    // cannot be opened either.
    TTF_Font* Get(const Font& font, int pixelSize);
    // Where a font by bare file name is looked for, in order: the assets' fonts/ folder (the game ships its
    // fonts there), $SOLITAIRE_FONTS, the system's DejaVu folder. A path is used as it is.
    static std::vector<std::string> Candidates(const Font& font);
    // The first candidate that exists, else the first one.
    static std::string ResolvePath(const Font& font);
    // Why the default font cannot be opened, naming the folders searched; none when it opens. The game checks
    // this at start, since without it no text shows.
    static std::optional<std::string> CheckDefault();
    // The system font folder (tests point it elsewhere).
    static std::filesystem::path& SystemFolder();
    // Closes every open font, so the next Get looks them up again.
    void Clear();

private:
    FontCache() = default;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> reported_;
    bool initialised_ = false;
};

} // namespace rt
