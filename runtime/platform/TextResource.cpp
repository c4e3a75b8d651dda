#include "runtime/platform/TextResource.h"

#include <fstream>
#include <sstream>

#include "runtime/platform/AssetFolder.h"

namespace rt::platform {

namespace {

constexpr const char* TEXT_EXTENSION = ".txt";

} // namespace

std::optional<std::string> TextResource::TryLoad(std::string_view name) {
    auto file = AssetFolder::Find(name);
    if (!file) file = AssetFolder::Find(std::string(name) + TEXT_EXTENSION);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::string TextResource::Load(std::string_view name) {
    if (auto text = TryLoad(name)) return std::move(*text);
    throw AssetNotFound(std::string(name), AssetFolder::Searched());
}

} // namespace rt::platform
