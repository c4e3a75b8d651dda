#include "app/StageScene.h"

#include "app/GameSound.h"
#include "app/MatchResumeLink.h"
#include "app/SceneParts.h"
#include "app/StageLayout.h"
#include "game/GameFlowDispatcher.h"
#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "services/LoadingScene.h"

#include <algorithm>
#include <iterator>

namespace {

void Table(rt::GameObject* canvas) {
    const int last = static_cast<int>(std::size(StageLayout::BACKGROUNDS)) - 1;
    const auto index = static_cast<std::size_t>(std::clamp(GameSettings::Instance().visualPlayBackgroundSet, 0, last));
    SceneParts::Background(canvas, StageLayout::BACKGROUNDS[index], StageLayout::BACKGROUNDS_PORTRAIT[index]);
}

void LoadingOverlay(rt::GameObject* canvas) {
    rt::GameObject* overlay = rt::GameObject::Create(StageScene::LOADING_NAME, canvas);
    overlay->Transform().SetAnchors({0, 0}, {1, 1});
    overlay->Transform().SetSizeDelta({0, 0});
    // The shade takes the touches meant for the table while it is loading.
    overlay->AddComponent<rt::Image>()->SetColor(StageLayout::LOADING_SHADE);
    SceneParts::Label(SceneParts::Box("LoadingLabel", overlay, {0, 0}, StageLayout::LOADING_LABEL_SIZE), "Loading...",
                      StageLayout::LOADING_FONT_SIZE, StageLayout::LOADING_LABEL_COLOR, true);
    overlay->AddComponent<LoadingScene>();
}

// The stage manager with what the table has of its links, and the flow dispatcher that opens the first game.
void Game() {
    static GameSound sound;
    StageLinks links;
    links.sound = &sound;
    auto* manager = rt::GameObject::Create(StageManager::OBJECT_NAME)->AddComponent<StageManager>(links);
    rt::GameObject::Create("GameFlowDispatcher")->AddComponent<GameFlowDispatcher>(manager);
}

} // namespace

void StageScene::Build() {
    MatchResumeLink::Install();

    rt::GameObject* canvas =
        SceneParts::Canvas(CANVAS_NAME, StageLayout::REFERENCE_RESOLUTION, StageLayout::MATCH_WIDTH_OR_HEIGHT);
    Table(canvas);
    Game();
    LoadingOverlay(canvas);
}
