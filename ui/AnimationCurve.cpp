/*
 * Sorts the keys once, then finds the segment around a time by linear search.
 */
#include "ui/AnimationCurve.h"

#include <algorithm>

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys(std::move(keys)) {
    // Keys with equal times keep their given order.
    std::stable_sort(this->keys.begin(), this->keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return time;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time <= b.time) {
            const float span = b.time - a.time;
            // Between keys (0, 0) and (2, 10), time 0.5 gives 10 * 0.5 / 2 = 2.5.
            return span <= 0.0f ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
        }
    }
    return keys.back().value;
}
