/*
 * Turns a winnability state into an icon and a label, and hides both for Off. Show is the entry
 * point: it switches the object, shifts the companion label when visibility changes, then fills in
 * picture and text. TextFor and PictureFor supply the wording and the asset path for a state.
 */
#include "view/hud/WinnableIndicator.h"

#include "runtime/GameObject.h"
#include "runtime/RectTransform.h"
#include "runtime/Sprite.h"
#include "view/hud/HUDStyle.h"

std::string WinnableIndicator::TextFor(Winnability state)
{
    switch (state) {
    case Winnability::Winnable:
        return WINNABLE_TEXT;
    case Winnability::Lost:
        return LOST_TEXT;
    case Winnability::Thinking:
        return THINKING_TEXT;
    case Winnability::Unknown:
        return UNKNOWN_TEXT;
    case Winnability::Off:
        break;
    }
    return "";
}

std::string WinnableIndicator::PictureFor(Winnability state)
{
    switch (state) {
    case Winnability::Winnable:
        return "hud/winnable-yes.svg";
    case Winnability::Lost:
        return "hud/winnable-no.svg";
    case Winnability::Thinking:
        return "hud/winnable-thinking.svg";
    case Winnability::Unknown:
    case Winnability::Off:
        break;
    }
    return "hud/winnable-unknown.svg";
}

void WinnableIndicator::Show(Winnability state, bool stale)
{
    const bool visible = state != Winnability::Off;
    gameObject->SetActive(visible);
    // The lifted flag makes the shift happen once per change. With a lift of 20, a companion at y
    // 100 goes to 120, stays there on further calls, and returns to 100 on Off.
    if (rt::GameObject* other = companion.Get(); other != nullptr && lifted != visible) {
        rt::RectTransform& place = other->Transform();
        rt::Vector2 at = place.AnchoredPosition();
        at.y += visible ? companionLift : -companionLift;
        place.SetAnchoredPosition(at);
        lifted = visible;
    }
    if (state == Winnability::Off) {
        // Icon and label keep their last content while hidden; the next visible state overwrites
        // it.
        return;
    }
    const float alpha = stale ? STALE_ALPHA : 1.0f;
    if (rt::Image* picture = icon.Get()) {
        // The state's numeric value is the slot, so a new state needs a larger array; at() throws
        // when the slot is out of range.
        std::shared_ptr<rt::Sprite>& sprite = pictures.at(static_cast<std::size_t>(state));
        if (!sprite) {
            sprite = rt::Sprite::FromAsset(PictureFor(state));
        }
        picture->SetSprite(sprite);
        picture->SetColor({1, 1, 1, alpha});
    }
    if (rt::Text* text = label.Get()) {
        text->SetText(TextFor(state));
        rt::Color color = HUDStyle::LABEL;
        // Multiplies the style's own alpha, so a translucent label colour fades in proportion.
        color.a *= alpha;
        text->SetColor(color);
    }
}
