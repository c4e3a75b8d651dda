#pragma once

#include <cstddef>
#include <vector>

namespace rt {

// How long each shown frame took to make, from the start of its step to the end of its present: the figure that
// must stay under the display's frame interval for an animation to run smoothly. Frames that drew nothing are
// not counted. The automation driver reads and clears it (its "frametimes" command).
class FrameTimes {
public:
    void Add(double seconds) { seconds_.push_back(seconds); }
    void Clear() { seconds_.clear(); }

    std::size_t Count() const { return seconds_.size(); }
    // Zero without frames.
    double Longest() const;
    // The time that `fraction` of the frames (0.99 for the 99th percentile) took at most: the nearest rank.
    double Percentile(double fraction) const;

private:
    std::vector<double> seconds_;
};

} // namespace rt
