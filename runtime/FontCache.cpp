/*
 * Hands out SDL_ttf fonts, opening each pair of file name and pixel size once and keeping it until
 * Clear or destruction. A request enters at Get, which starts the library on first use, looks in
 * the cache and, on a miss, searches the disk through ResolvePath in the order Candidates gives. A
 * file that can't be opened leads back into Get with the default font. The cache owns the handles:
 * callers must not close them, and Clear leaves earlier ones dangling.
 */
#include "runtime/FontCache.h"

#include "runtime/Engine.h"
#include "runtime/platform/AssetFolder.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

namespace rt {

namespace {
constexpr const char* SYSTEM_FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* ASSET_FONT_FOLDER = "fonts/";
constexpr int CHECK_PIXEL_SIZE = 16;
} // namespace

FontCache& FontCache::Instance()
{
    static FontCache cache;
    return cache;
}

FontCache::~FontCache()
{
    // Fonts have to be closed while the library still runs, so TTF_Quit comes last.
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    if (initialised_) {
        TTF_Quit();
    }
}

std::vector<std::string> FontCache::Candidates(const Font& font)
{
    if (font.file.find('/') != std::string::npos) {
        return {font.file};
    }
    // The game's own copy first, so its texts look the same on every machine.
    std::vector<std::string> paths;
    if (const auto shipped = platform::AssetFolder::Find(std::string(ASSET_FONT_FOLDER) + font.file)) {
        paths.push_back(shipped->string());
    } else {
        // The path goes in even when the file is absent, so the list is never empty and
        // ResolvePath can return its front.
        paths.push_back((platform::AssetFolder::Root() / ASSET_FONT_FOLDER / font.file).string());
    }
    if (const char* folder = std::getenv("SOLITAIRE_FONTS"); folder != nullptr && *folder != '\0') {
        paths.push_back((std::filesystem::path(folder) / font.file).string());
    }
    paths.push_back((SystemFolder() / font.file).string());
    return paths;
}

std::string FontCache::ResolvePath(const Font& font)
{
    const auto paths = Candidates(font);
    for (const std::string& path : paths) {
        // With an error code, a folder that can't be read counts as a miss instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return paths.front();
}

std::filesystem::path& FontCache::SystemFolder()
{
    static std::filesystem::path folder = SYSTEM_FONT_FOLDER;
    return folder;
}

std::optional<std::string> FontCache::CheckDefault()
{
    if (Instance().Get(Font::Default(), CHECK_PIXEL_SIZE) != nullptr) {
        return std::nullopt;
    }
    std::string message = "no font can be opened: " + Font::Default().file + " is not in";
    for (const std::string& path : Candidates(Font::Default())) {
        message += " " + std::filesystem::path(path).parent_path().string();
    }
    return message + (TTF_WasInit() != 0 ? std::string(" (") + TTF_GetError() + ")" : std::string(" (no font library)"));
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
    // The key holds the name as asked, so a hit needs no disk access.
    const auto key = std::make_pair(font.file, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    const std::string path = ResolvePath(font);
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
    if (opened == nullptr) {
        // False for the default font itself, which ends the recursion below after one step.
        const bool fallback = font != Font::Default();
        if (!reported_[path] && Engine::HasCurrent()) {
            Engine::Current().Log("Font can't be opened: " + path + (fallback ? "; " + Font::Default().file + " instead" : ""));
        }
        reported_[path] = true;
        // A text in the default font rather than no text at all.
        return fallback ? Get(Font::Default(), pixelSize) : nullptr;
    }
    fonts_[key] = opened;
    return opened;
}

void FontCache::Clear()
{
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    fonts_.clear();
    reported_.clear();
}

} // namespace rt
