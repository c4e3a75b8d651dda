#pragma once

#include "game/Winnability.h"
#include "services/winnable/WinnableQuestion.h"

#include <stop_token>

// Decides a question on the worker thread: Winnable, Lost, or Unknown (past its budget, or a table no game can
// reach). Once `stop` is requested it should return soon, with any answer, which is then dropped.
class IWinnableSolver {
public:
    virtual ~IWinnableSolver() = default;
    virtual Winnability Decide(const WinnableQuestion& question, std::stop_token stop) = 0;
};
