/*
 * Declares a component that animates one property, together with factories that set it up in one
 * call. The public fields are the settings and are read while it runs, so they are normally filled
 * in before Play. Play leads to the private Begin, Update then moves the clock and Finish decides
 * what follows. The static methods work on the animations found on an object, by id or by type.
 */
#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/AnimationCurve.h"

#include <functional>
#include <string>
#include <vector>

namespace rt {
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
} // namespace rt

// A tween of one property of its object (position, scale, rotation, size, colour or opacity) over a duration,
// with easing, a start delay and looping. Several can sit on one object, grouped by `id`.
class UIAnimation : public rt::Component {
public:
    enum class Type { PositionX = 0, PositionY = 1, ScaleX = 2, ScaleY = 3, RotationZ = 4, Width = 5, Height = 6, Color = 7, Alpha = 8 };
    // Repeat runs the same way again, and Reverse swaps the two ends after each run, so the
    // property goes back and forth.
    enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
    // EaseIn starts slowly and EaseOut ends slowly, both cubic; Custom takes its shape from
    // animationCurve.
    enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

    using FinishedCallback = std::function<void(rt::GameObject*)>;

    // Need not be unique: PlayAllById and StopAllById act on each animation of the object that has
    // it.
    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    // At 0 the first Update writes the end value and finishes.
    float duration = 0.0f;
    // Waited out before each round of a loop, not just the first.
    float startDelay = 0.0f;
    bool startOnFirstFrame = false;
    // The start is read when Play is called, before any delay, so a change made during the delay
    // is not picked up.
    bool useCurrentFrom = false;
    bool playOnStart = false;
    rt::AnimationCurve animationCurve;
    float fromValue = 0.0f;
    float toValue = 0.0f;
    // The two colours serve Type::Color in place of fromValue and toValue.
    rt::Color fromColor = rt::Color::White();
    rt::Color toColor = rt::Color::White();
    bool destroyOnFinish = false;
    // Goes back to 0 when a run begins, which is after the delay.
    float elapsedTime = 0.0f;

    void Start() override;
    void Update() override;

    void Play();
    // Only stops the clock: the property keeps its current value and a pending delayed start still happens.
    void Stop() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }
    bool IsDestroyed() const { return isDestroyed; }
    const FinishedCallback& OnAnimationFinished() const { return onAnimationFinished; }
    void SetOnAnimationFinished(FinishedCallback callback) { onAnimationFinished = std::move(callback); }

    // Has to run before Check, SetFromValue and UpdateAnimation, which use the pointers it finds;
    // Play keeps that order.
    void Init();
    bool Check();
    void SetFromValue();
    void UpdateAnimation(float time);
    float GetLerpT(float time) const;
    float GetValue(float t) const;
    rt::Color GetColorValue(float t) const;
    void SetValue(float value);
    void SetColorValue(rt::Color value);
    // Ends the animation where it is, without jumping to the end value or calling the finish
    // callback. A CanvasGroup that the animation added goes with it, and so does the opacity it
    // held.
    void DestroyAnimation();

    static void PlayAllById(rt::GameObject* object, const std::string& id);
    static void StopAllById(rt::GameObject* object, const std::string& id);
    static UIAnimation* GetAnimation(rt::GameObject* object, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(rt::GameObject* object, const std::string& id);
    static void DestroyAllAnimations(rt::GameObject* object);

    // Factories: configured, not started. The short forms start from the current value when played.
    static UIAnimation* PositionX(rt::RectTransform* rect, float to, float duration);
    static UIAnimation* PositionX(rt::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* PositionY(rt::RectTransform* rect, float to, float duration);
    static UIAnimation* PositionY(rt::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* ScaleX(rt::RectTransform* rect, float to, float duration);
    static UIAnimation* ScaleX(rt::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* ScaleY(rt::RectTransform* rect, float to, float duration);
    static UIAnimation* ScaleY(rt::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* RotationZ(rt::RectTransform* rect, float to, float duration);
    static UIAnimation* RotationZ(rt::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Width(rt::RectTransform* rect, float to, float duration);
    static UIAnimation* Width(rt::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Height(rt::RectTransform* rect, float to, float duration);
    static UIAnimation* Height(rt::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Alpha(rt::GameObject* object, float to, float duration);
    static UIAnimation* Alpha(rt::GameObject* object, float from, float to, float duration);
    static UIAnimation* Color(rt::Graphic* graphic, rt::Color to, float duration);
    static UIAnimation* Color(rt::Graphic* graphic, rt::Color from, rt::Color to, float duration);
    static UIAnimation* CreateAnimation(Type type, rt::GameObject* object, bool useCurrentFrom, float from, float to, float duration);
    static UIAnimation* CreateColorAnimation(rt::GameObject* object, bool useCurrentFrom, rt::Color from, rt::Color to, float duration);
    static UIAnimation* CreateUIAnimation(rt::GameObject* object, Type type, float duration, bool useCurrentFrom);
    // The first live animation of this type on the object, or a new one.
    static UIAnimation* GetUIAnimation(rt::GameObject* object, Type type);

    static const char* TypeName(Type type);

private:
    void Begin();
    void Finish();

    bool isPlaying = false;
    bool isDestroyed = false;
    // Init fills these pointers as the type needs them, so they are null until the first Play.
    rt::RectTransform* rectT = nullptr;
    rt::Graphic* graphic = nullptr;
    rt::CanvasGroup* canvasGroup = nullptr;
    bool canvasGroupAdded = false;
    FinishedCallback onAnimationFinished;
    // The start that is waiting for startDelay; Play and DestroyAnimation cancel it.
    rt::RoutineHandle delayedStart;
};
