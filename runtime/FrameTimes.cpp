/*
 * Summarises the recorded frame times, sorting a copy so the record keeps its order.
 */
#include "runtime/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace rt {

double FrameTimes::Longest() const
{
    return seconds_.empty() ? 0.0 : *std::max_element(seconds_.begin(), seconds_.end());
}

double FrameTimes::Percentile(double fraction) const
{
    if (seconds_.empty()) {
        return 0.0;
    }
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    // Ten frames at 0.75 give 7.5, so rank 8 and index 7; rank 0 is raised to 1.
    const auto rank = static_cast<std::size_t>(std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

} // namespace rt
