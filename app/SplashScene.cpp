#include "app/SplashScene.h"

#include "app/LoaderScene.h"
#include "app/SceneParts.h"
#include "app/SplashLayout.h"
#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Sprite.h"
#include "services/SplashScreen.h"

namespace {

void CardFan(rt::GameObject* canvas) {
    const auto back = rt::Sprite::FromAsset(SplashLayout::CARD_BACK);
    for (int i = -1; i <= 1; ++i) {
        const rt::Vector2 position{SplashLayout::CARD_POSITION.x +
                                       SplashLayout::CARD_FAN_SHIFT * static_cast<float>(i),
                                   SplashLayout::CARD_POSITION.y};
        rt::GameObject* card =
            SceneParts::Box("SplashCard" + std::to_string(i + 2), canvas, position, SplashLayout::CARD_SIZE);
        card->Transform().SetLocalRotationZ(-SplashLayout::CARD_FAN_DEGREES * static_cast<float>(i));
        auto* image = card->AddComponent<rt::Image>();
        image->SetSprite(back);
        image->SetRaycastTarget(false);
    }
}

} // namespace

void SplashScene::Build() {
    // Started on its own (tests, tools), the splash still has the configuration.
    LoaderScene::EnsureSettings();
    // The services' stored values come first, as the loader's first step will bring them: without this the
    // first read of "HintCount" starts an empty list and the next save overwrites what was stored.
    ManagerSave::Init();

    rt::GameObject* canvas = SceneParts::Canvas(CANVAS_NAME, SplashLayout::REFERENCE_RESOLUTION,
                                                SplashLayout::MATCH_WIDTH_OR_HEIGHT);
    SceneParts::Background(canvas, SplashLayout::BACKGROUND, SplashLayout::BACKGROUND_PORTRAIT);
    CardFan(canvas);
    SceneParts::Label(
        SceneParts::Box("SplashTitle", canvas, SplashLayout::TITLE_POSITION, SplashLayout::TITLE_SIZE),
        "Klondike", SplashLayout::TITLE_FONT_SIZE, SplashLayout::TITLE_COLOR, true);
    SceneParts::Label(SceneParts::Box("SplashSubtitle", canvas, SplashLayout::SUBTITLE_POSITION,
                                      SplashLayout::SUBTITLE_SIZE),
                      "Solitaire", SplashLayout::SUBTITLE_FONT_SIZE, SplashLayout::SUBTITLE_COLOR, false);

    rt::GameObject::Create("Splash")->AddComponent<SplashScreen>();
}
