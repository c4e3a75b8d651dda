#include "runtime/FontCache.h"

#include "runtime/Engine.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

namespace rt {

namespace {
constexpr const char* SYSTEM_FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";
}

FontCache& FontCache::Instance()
{
    static FontCache cache;
    return cache;
}

FontCache::~FontCache()
{
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    if (initialised_) {
        TTF_Quit();
    }
}

std::string FontCache::ResolvePath(const Font& font)
{
    if (font.file.find('/') != std::string::npos) {
        return font.file;
    }
    if (const char* folder = std::getenv("SOLITAIRE_FONTS")) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / font.file;
        if (std::filesystem::exists(candidate)) {
            return candidate.string();
        }
    }
    return std::string(SYSTEM_FONT_FOLDER) + font.file;
}

TTF_Font* FontCache::Get(const Font& font, int pixelSize)
{
    if (pixelSize <= 0) {
        return nullptr;
    }
    if (!initialised_) {
        if (TTF_Init() != 0) {
            return nullptr;
        }
        initialised_ = true;
    }
    const auto key = std::make_pair(font.file, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    const std::string path = ResolvePath(font);
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
    if (opened == nullptr) {
        if (!reported_[path] && Engine::HasCurrent()) {
            Engine::Current().Log("Font can't be opened: " + path);
        }
        reported_[path] = true;
        return nullptr;
    }
    fonts_[key] = opened;
    return opened;
}

} // namespace rt
