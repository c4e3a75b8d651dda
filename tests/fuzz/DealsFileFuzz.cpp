// A whole deals file: the start check says whether it gives a deal, and a draw from it either gives a pair that
// passes the same check or throws runtime_error; never both answers at once.
#include "calendar/DealResourceCheck.h"
#include "calendar/SolutionAsset.h"
#include "tests/fuzz/FuzzInput.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    const bool usable = !DealResourceCheck::TextProblem(text).has_value();
    SolutionAsset asset(text);
    try {
        const auto pair = asset.Get();
        if (!usable || DealResourceCheck::PairProblem(pair[0], pair[1]))
            __builtin_trap();
    } catch (const std::runtime_error&) {
        if (usable)
            __builtin_trap();
    }
    return 0;
}
