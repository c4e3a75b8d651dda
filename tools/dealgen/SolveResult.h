#pragma once

namespace DealGen {

// NodeCap and MemoryCap: the search stopped at its node cap or its byte budget, undecided like Timeout.
enum class SolveResult { Solved, Unsolvable, Timeout, NodeCap, MemoryCap };

// The result's name in the solver's CSV output.
const char* ResultName(SolveResult result);

} // namespace DealGen
