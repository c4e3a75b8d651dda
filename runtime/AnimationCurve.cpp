/*
 * Evaluates a curve through keys held in time order. The constructor and AddKey both sort, because
 * Evaluate relies on that order for its end checks and its binary search.
 */
#include "runtime/AnimationCurve.h"

#include <algorithm>

namespace rt {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys))
{
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Two equal times would divide by zero, so the slope is then 0.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

void AnimationCurve::AddKey(Key key)
{
    keys_.push_back(key);
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys_.empty()) {
        return 0;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // Finds the first key later than time. The end checks above ensure that it exists and has a
    // predecessor: with keys at 0, 1 and 2, time 1 gives the segment from 1 to 2.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) {
        return b.value;
    }
    // t runs from 0 to 1 within the segment, and tangents are slopes per unit of time, hence the
    // factor span. EaseInOut from (0, 0) to (2, 1) at time 0.5 has t = 0.25 and gives 0.15625.
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

} // namespace rt
