#pragma once

#include <cstdint>

namespace DealGen {

// One resource to generate: draw mode, deals wanted, shuffle seed, recycle limit and worker threads.
struct GeneratorOptions {
    int draw = 1;
    int count = 0;
    std::uint64_t seed = 0;
    int maxRecycles = 2;
    int jobs = 1;
};

} // namespace DealGen
