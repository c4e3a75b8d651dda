/*
 * Puts the background picture chosen in the settings on this object's image. ShowBackground takes
 * the index, picks the portrait or landscape list by the orientation handler's flag and sets the
 * sprite if it differs.
 */
#include "view/layout/BackGround.h"

#include "persistence/GameSettings.h"
#include "runtime/Image.h"
#include "view/layout/DeviceOrientationHandler.h"

bool BackGround::Vertical() const
{
    return DeviceOrientationHandler::instance()->isVertical;
}

void BackGround::Start()
{
    isVertical = Vertical();
    ShowBackground(GameSettings::Instance().visualPlayBackgroundSet);
}

void BackGround::Update()
{
    if (Vertical() != isVertical || useUpdate) {
        ShowBackground(GameSettings::Instance().visualPlayBackgroundSet);
    }
}

void BackGround::ShowBackground(int index)
{
    // Runs before the range check, so the title follows the index even when no picture is found
    // for it.
    if (titleInBackGround) {
        titleInBackGround->SetActive(index == 0);
    }
    const auto& list = Vertical() ? backgroundPortrait : background;
    auto* image = gameObject->GetComponent<rt::Image>();
    // A stored choice outside the list keeps the picture shown.
    if (image == nullptr || index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return;
    }
    // Repeated calls with the same choice, as with useUpdate, do not set the sprite again.
    if (image->GetSprite() != list[static_cast<std::size_t>(index)]) {
        image->SetSprite(list[static_cast<std::size_t>(index)]);
    }
}
