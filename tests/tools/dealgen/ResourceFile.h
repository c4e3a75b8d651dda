#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace ResourceFile {

// A shipped file's bytes as they stand, line ends included; empty when it cannot be read.
inline std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace ResourceFile
