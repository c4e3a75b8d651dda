/*
 * Makes its label in Awake, then smooths the unscaled frame time in Update and writes it out, so
 * slowing or pausing game time does not distort the reading.
 */
#include "ui/FPSDisplay.h"

#include "runtime/GameObject.h"
#include "runtime/Screen.h"
#include "runtime/Text.h"
#include "runtime/Time.h"

#include <cmath>
#include <cstdio>

void FPSDisplay::Awake() {
    rt::GameObject* o = rt::GameObject::Create("FPSDisplay Text", gameObject);
    rt::RectTransform& rt = o->Transform();
    rt.SetAnchors({0.5f, 1.0f}, {1.0f, 1.0f});
    rt.SetPivot({0.0f, 1.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    label = o->AddComponent<rt::Text>();
    label->SetRaycastTarget(false);
    label->SetColor(TEXT_COLOR);
    label->SetAlignment(rt::TextAnchor::UpperLeft);
}

std::string FPSDisplay::Format(float frameSeconds) {
    const float ms = frameSeconds * 1000.0f;
    // A frame time of zero reads as 0 fps instead of dividing by zero.
    const float fps = frameSeconds > 0.0f ? 1.0f / frameSeconds : 0.0f;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f ms (%.0f fps)", static_cast<double>(ms), static_cast<double>(fps));
    return buffer;
}

void FPSDisplay::Update() {
    // Each frame closes a tenth of the gap to the latest time. From 0, steady 20 ms frames read
    // 2.0, 3.8, then 5.4 ms, nearing 20.
    deltaTime += (rt::Time::UnscaledDeltaTime() - deltaTime) * SMOOTHING;
    // Worked out every frame to follow a change of screen height; 1080 gives 21.
    const int fontSize = rt::Screen::Height() / FONT_SIZE_DIVISOR;
    label->SetFontSize(fontSize);
    label->transform->SetSizeDelta({0.0f, static_cast<float>(fontSize) * 2.0f});
    label->SetText(Format(deltaTime));
}
