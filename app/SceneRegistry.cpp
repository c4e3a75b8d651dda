/*
 * Installs the outside loader services, then ties each scene name to its builder without running
 * any builder.
 */
#include "app/SceneRegistry.h"

#include "app/LoaderScene.h"
#include "app/SplashScene.h"
#include "app/StageScene.h"
#include "runtime/SceneManager.h"
#include "services/SplashScreen.h"
#include "services/outside/OutsideLoaderServices.h"

// The name is written in two classes; comparing the characters stops the build if they drift
// apart.
static_assert(std::string_view(SceneRegistry::STAGE_SCENE) == SplashScreen::STAGE_SCENE);

void SceneRegistry::RegisterAll() {
    OutsideLoaderServices::Install();
    rt::SceneManager::RegisterScene(LOADER_SCENE, LoaderScene::Build);
    rt::SceneManager::RegisterScene(SPLASH_SCENE, SplashScene::Build);
    rt::SceneManager::RegisterScene(STAGE_SCENE, StageScene::Build);
}
