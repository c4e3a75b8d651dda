#include "runtime/platform/TextResource.h"

#include <fstream>
#include <string>

#include "runtime/platform/AssetFolder.h"

namespace rt::platform {

namespace {

constexpr const char* TEXT_EXTENSION = ".txt";

} // namespace

std::optional<std::string> TextResource::TryLoad(std::string_view name) {
    auto file = AssetFolder::Find(name);
    if (!file) file = AssetFolder::Find(std::string(name) + TEXT_EXTENSION);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // Read whole into a string of the file's size: the deal files are megabytes, and a growing stream buffer
    // copies them several times over on the way to the first frame.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

std::string TextResource::Load(std::string_view name) {
    if (auto text = TryLoad(name)) return std::move(*text);
    throw AssetNotFound(std::string(name), AssetFolder::Searched());
}

} // namespace rt::platform
