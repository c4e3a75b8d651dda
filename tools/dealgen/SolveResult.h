#pragma once

namespace DealGen {

enum class SolveResult { Solved, Unsolvable, Timeout };

// The result's name in the solver's CSV output.
const char* ResultName(SolveResult result);

} // namespace DealGen
