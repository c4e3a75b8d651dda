#pragma once

#include <vector>

// A curve of keys (time, value) read with straight lines between them; before the first key and after the last
// one it keeps the end values. With no keys it is the identity, so an unset curve behaves like a linear ease.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};
