#pragma once

#include <cstdint>

namespace rt {

// A counter bumped by every change that can alter a drawn frame; the frame loop draws only when it moved.
class Redraw {
public:
    static void Request() { ++version_; }
    static std::uint64_t Version() { return version_; }

private:
    static inline std::uint64_t version_ = 1;
};

} // namespace rt
