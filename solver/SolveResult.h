#pragma once

namespace SolitaireSolver {

// NodeCap and MemoryCap: the search stopped at its node cap or its byte budget, undecided like Timeout.
// Cancelled: the caller asked it to stop.
enum class SolveResult { Solved, Unsolvable, Timeout, NodeCap, MemoryCap, Cancelled };

// The result's name in the solver's CSV output.
const char* ResultName(SolveResult result);

} // namespace SolitaireSolver
