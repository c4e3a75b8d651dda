#pragma once

#include <vector>

namespace rt {

// A curve of keys (time, value, in and out slopes) evaluated with cubic Hermite segments; before the first key
// and after the last the curve holds the end values. Used for custom easing.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    void AddKey(Key key);
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

} // namespace rt
