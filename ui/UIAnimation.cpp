/*
 * Moves one property of an object from a start to an end value over time. Play finds and checks
 * the component it needs, reads the start value if asked, and begins at once or after the delay.
 * From then on Update advances the clock, turns it into an eased fraction and writes the property,
 * until Finish loops, removes or reports the animation. The static factories reuse or add a
 * component for the property and only fill it in, so the caller still has to call Play.
 */
#include "ui/UIAnimation.h"

#include "runtime/CanvasGroup.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Graphic.h"
#include "runtime/RectTransform.h"
#include "runtime/Time.h"
#include "ui/Utilities.h"

#include <algorithm>

namespace {

void WriteLog(const std::string& line) {
    rt::Engine::Current().Log(line);
}

bool IsColorType(UIAnimation::Type type) {
    return type == UIAnimation::Type::Color;
}

} // namespace

const char* UIAnimation::TypeName(Type type) {
    switch (type) {
    case Type::PositionX: return "PositionX";
    case Type::PositionY: return "PositionY";
    case Type::ScaleX: return "ScaleX";
    case Type::ScaleY: return "ScaleY";
    case Type::RotationZ: return "RotationZ";
    case Type::Width: return "Width";
    case Type::Height: return "Height";
    case Type::Color: return "Color";
    case Type::Alpha: return "Alpha";
    }
    return "Unknown";
}

void UIAnimation::Start() {
    if (playOnStart) {
        Play();
    }
}

void UIAnimation::Update() {
    if (!isPlaying) {
        return;
    }
    elapsedTime += rt::Time::DeltaTime();
    // The value is written before the end test, and GetLerpT caps the time at the duration. A
    // frame that overshoots therefore still writes the exact end of the curve.
    UpdateAnimation(elapsedTime);
    if (elapsedTime >= duration) {
        Finish();
    }
}

void UIAnimation::Finish() {
    isPlaying = false;
    // A looping animation leaves through this block, so destroyOnFinish and the finish callback
    // have no effect on it.
    if (loopType != LoopType::None) {
        if (loopType == LoopType::Reverse) {
            // Play would otherwise read the current value over the swapped start. After the swap a
            // run from 0 to 10 goes from 10 to 0, and the next one from 0 to 10 again.
            useCurrentFrom = false;
            Utilities::SwapValue(fromValue, toValue);
            Utilities::SwapValue(fromColor, toColor);
        }
        Play();
        return;
    }
    if (destroyOnFinish) {
        DestroyAnimation();
    }
    if (onAnimationFinished) {
        // Comes after DestroyAnimation, so IsDestroyed is already true if the callback looks. The
        // callback gets the object, not the animation.
        onAnimationFinished(gameObject);
    }
}

// Runs on each Play, so a component added or a type changed since the last run is picked up.
void UIAnimation::Init() {
    rectT = transform;
    if (type == Type::Color) {
        graphic = gameObject->GetComponent<rt::Graphic>();
    }
    if (type == Type::Alpha) {
        canvasGroup = gameObject->GetComponent<rt::CanvasGroup>();
        if (canvasGroup == nullptr) {
            // The added group does not block raycasts, while a group that was already there keeps
            // its settings. The flag records who made it, so that DestroyAnimation removes only a
            // group added here.
            canvasGroup = gameObject->AddComponent<rt::CanvasGroup>();
            canvasGroup->SetBlocksRaycasts(false);
            canvasGroupAdded = true;
        }
    }
}

// Tests just the component that the type works on and logs its absence with the object's name. It
// relies on Init having done the lookup.
bool UIAnimation::Check() {
    const char* missing = nullptr;
    if (type == Type::Color && graphic == nullptr) {
        missing = "Graphic";
    } else if (type == Type::Alpha && canvasGroup == nullptr) {
        missing = "CanvasGroup";
    } else if (!IsColorType(type) && type != Type::Alpha && rectT == nullptr) {
        missing = "RectTransform";
    }
    if (missing == nullptr) {
        return true;
    }
    WriteLog(std::string("UIAnimation ") + TypeName(type) + ": \"" + gameObject->Name() + "\" has no " + missing);
    return false;
}

void UIAnimation::SetFromValue() {
    switch (type) {
    case Type::PositionX: fromValue = rectT->AnchoredPosition().x; break;
    case Type::PositionY: fromValue = rectT->AnchoredPosition().y; break;
    case Type::ScaleX: fromValue = rectT->LocalScale().x; break;
    case Type::ScaleY: fromValue = rectT->LocalScale().y; break;
    case Type::RotationZ: fromValue = rectT->LocalRotationZ(); break;
    case Type::Width: fromValue = rectT->SizeDelta().x; break;
    case Type::Height: fromValue = rectT->SizeDelta().y; break;
    case Type::Color: fromColor = graphic->GetColor(); break;
    case Type::Alpha: fromValue = canvasGroup->Alpha(); break;
    }
}

void UIAnimation::Play() {
    Init();
    // Stops before the missing component is used; nothing is scheduled and the clock is not reset.
    if (!Check()) {
        return;
    }
    // Has to come before the first frame is written, or the value read back would be the old start
    // value just put there.
    if (useCurrentFrom) {
        SetFromValue();
    }
    // Shows the start value during the delay; without it the property stays as it was until the
    // first Update after Begin.
    if (startOnFirstFrame) {
        UpdateAnimation(0.0f);
    }
    // Playing again during a delay replaces the waiting start, so two of them never run side by
    // side.
    StopRoutine(delayedStart);
    if (startDelay > 0.0f) {
        delayedStart = Invoke(startDelay, [this] { Begin(); });
    } else {
        Begin();
    }
}

void UIAnimation::Begin() {
    isPlaying = true;
    elapsedTime = 0.0f;
}

void UIAnimation::UpdateAnimation(float time) {
    const float t = GetLerpT(time);
    if (type == Type::Color) {
        SetColorValue(GetColorValue(t));
    } else {
        SetValue(GetValue(t));
    }
}

// A zero duration counts as complete, which also avoids dividing by zero. Halfway through, u is
// 0.5: Linear gives 0.5, EaseIn 0.125 and EaseOut 0.875.
float UIAnimation::GetLerpT(float time) const {
    const float u = duration == 0.0f ? 1.0f : std::min(duration, time) / duration;
    switch (style) {
    case Style::Linear: return u;
    case Style::EaseIn: return u * u * u;
    case Style::EaseOut: return 1.0f - (1.0f - u) * (1.0f - u) * (1.0f - u);
    case Style::Custom: return animationCurve.Evaluate(u);
    }
    return u;
}

// From 10 to 30 with t at 0.25 gives 15. There is no clamp, so a t above 1 goes past the end
// value.
float UIAnimation::GetValue(float t) const {
    return fromValue + (toValue - fromValue) * t;
}

rt::Color UIAnimation::GetColorValue(float t) const {
    return rt::Color::Lerp(fromColor, toColor, t);
}

// The position, scale and size cases write one axis and read the other back as it is now, so an X
// and a Y animation can run on the same object together.
void UIAnimation::SetValue(float value) {
    switch (type) {
    case Type::PositionX: rectT->SetAnchoredPosition({value, rectT->AnchoredPosition().y}); break;
    case Type::PositionY: rectT->SetAnchoredPosition({rectT->AnchoredPosition().x, value}); break;
    case Type::ScaleX: {
        rt::Vector3 s = rectT->LocalScale();
        s.x = value;
        rectT->SetLocalScale(s);
        break;
    }
    case Type::ScaleY: {
        rt::Vector3 s = rectT->LocalScale();
        s.y = value;
        rectT->SetLocalScale(s);
        break;
    }
    case Type::RotationZ: rectT->SetLocalRotationZ(value); break;
    case Type::Width: rectT->SetSizeDelta({value, rectT->SizeDelta().y}); break;
    case Type::Height: rectT->SetSizeDelta({rectT->SizeDelta().x, value}); break;
    // Colours are written by SetColorValue; UpdateAnimation does not come here for them.
    case Type::Color: break;
    case Type::Alpha:
        if (canvasGroup == nullptr) {
            WriteLog("Canvas Group Null: " + gameObject->Name());
        } else {
            canvasGroup->SetAlpha(value);
        }
        break;
    }
}

void UIAnimation::SetColorValue(rt::Color value) {
    if (graphic != nullptr) {
        graphic->SetColor(value);
    }
}

void UIAnimation::DestroyAnimation() {
    // Set before the removal is requested, so GetUIAnimation and DestroyAllAnimations pass over
    // this component while it is still on the object.
    isDestroyed = true;
    isPlaying = false;
    // The waiting start holds a pointer to this component, so it must not run after the removal.
    StopRoutine(delayedStart);
    if (canvasGroupAdded && canvasGroup != nullptr) {
        rt::GameObject::Destroy(canvasGroup);
        canvasGroup = nullptr;
        canvasGroupAdded = false;
    }
    rt::GameObject::Destroy(this);
}

void UIAnimation::PlayAllById(rt::GameObject* object, const std::string& id) {
    for (UIAnimation* a : GetAnimationsById(object, id)) {
        a->Play();
    }
}

void UIAnimation::StopAllById(rt::GameObject* object, const std::string& id) {
    for (UIAnimation* a : GetAnimationsById(object, id)) {
        a->Stop();
    }
}

// Unlike GetUIAnimation, this can return an animation already marked as destroyed, and it gives
// null instead of adding one.
UIAnimation* UIAnimation::GetAnimation(rt::GameObject* object, Type type) {
    for (UIAnimation* a : object->GetComponents<UIAnimation>()) {
        if (a->type == type) {
            return a;
        }
    }
    return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(rt::GameObject* object, const std::string& id) {
    std::vector<UIAnimation*> found;
    for (UIAnimation* a : object->GetComponents<UIAnimation>()) {
        if (a->id == id) {
            found.push_back(a);
        }
    }
    return found;
}

void UIAnimation::DestroyAllAnimations(rt::GameObject* object) {
    for (UIAnimation* a : object->GetComponents<UIAnimation>()) {
        if (!a->isDestroyed) {
            a->DestroyAnimation();
        }
    }
}

UIAnimation* UIAnimation::GetUIAnimation(rt::GameObject* object, Type type) {
    for (UIAnimation* a : object->GetComponents<UIAnimation>()) {
        // A reused animation keeps what the factories do not set, such as its style, loop type,
        // delay and finish callback.
        if (a->type == type && !a->isDestroyed) {
            return a;
        }
    }
    UIAnimation* added = object->AddComponent<UIAnimation>();
    added->type = type;
    return added;
}

UIAnimation* UIAnimation::CreateUIAnimation(rt::GameObject* object, Type type, float duration, bool useCurrentFrom) {
    UIAnimation* a = GetUIAnimation(object, type);
    a->duration = duration;
    a->useCurrentFrom = useCurrentFrom;
    // A factory animation removes itself after its run. Clear this afterwards to keep it for
    // another Play.
    a->destroyOnFinish = true;
    return a;
}

UIAnimation* UIAnimation::CreateAnimation(Type type, rt::GameObject* object, bool useCurrentFrom, float from, float to,
                                          float duration) {
    UIAnimation* a = CreateUIAnimation(object, type, duration, useCurrentFrom);
    a->toValue = to;
    // With useCurrentFrom the passed start is ignored, and SetFromValue supplies it when Play
    // runs.
    if (!useCurrentFrom) {
        a->fromValue = from;
    }
    return a;
}

UIAnimation* UIAnimation::CreateColorAnimation(rt::GameObject* object, bool useCurrentFrom, rt::Color from, rt::Color to,
                                               float duration) {
    UIAnimation* a = CreateUIAnimation(object, Type::Color, duration, useCurrentFrom);
    a->toColor = to;
    if (!useCurrentFrom) {
        a->fromColor = from;
    }
    return a;
}

// Defines both forms of one factory. NAME is used as the method name and as the Type enumerator,
// so the two must be spelled alike. The 0.0f in the short form is only a filler.
#define UI_ANIMATION_RECT_FACTORIES(NAME)                                                                        \
    UIAnimation* UIAnimation::NAME(rt::RectTransform* rect, float to, float duration) {                         \
        return CreateAnimation(Type::NAME, &rect->Owner(), true, 0.0f, to, duration);                           \
    }                                                                                                           \
    UIAnimation* UIAnimation::NAME(rt::RectTransform* rect, float from, float to, float duration) {             \
        return CreateAnimation(Type::NAME, &rect->Owner(), false, from, to, duration);                          \
    }

UI_ANIMATION_RECT_FACTORIES(PositionX)
UI_ANIMATION_RECT_FACTORIES(PositionY)
UI_ANIMATION_RECT_FACTORIES(ScaleX)
UI_ANIMATION_RECT_FACTORIES(ScaleY)
UI_ANIMATION_RECT_FACTORIES(RotationZ)
UI_ANIMATION_RECT_FACTORIES(Width)
UI_ANIMATION_RECT_FACTORIES(Height)

#undef UI_ANIMATION_RECT_FACTORIES

UIAnimation* UIAnimation::Alpha(rt::GameObject* object, float to, float duration) {
    return CreateAnimation(Type::Alpha, object, true, 0.0f, to, duration);
}

UIAnimation* UIAnimation::Alpha(rt::GameObject* object, float from, float to, float duration) {
    return CreateAnimation(Type::Alpha, object, false, from, to, duration);
}

// Only the graphic's object is passed on; Init looks up the Graphic there again. White is a
// filler, replaced by the current colour on Play.
UIAnimation* UIAnimation::Color(rt::Graphic* graphic, rt::Color to, float duration) {
    return CreateColorAnimation(graphic->gameObject, true, rt::Color::White(), to, duration);
}

UIAnimation* UIAnimation::Color(rt::Graphic* graphic, rt::Color from, rt::Color to, float duration) {
    return CreateColorAnimation(graphic->gameObject, false, from, to, duration);
}
