// Renders the HUD headless in portrait and landscape, in its main states, to PNG files for a look.
#include "persistence/GameSettings.h"
#include "persistence/ManagerSave.h"
#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Image.h"
#include "runtime/Sprite.h"
#include "runtime/platform/PreferenceStore.h"
#include "view/hud/HUDController.h"
#include "view/hud/HintScript.h"

#include <iostream>
#include <memory>
#include <string>

namespace {

// One picture to take: the name becomes part of the file name, and prepare brings a started HUD
// into the wanted state. A plain function pointer lets Render compare it with NoHint.
struct Shot {
    const char* name;
    void (*prepare)(HUDController&);
};

void Table(HUDController& hud)
{
    hud.VisibleButtonComplete(true);
}

void Menu(HUDController& hud)
{
    hud.OnNewPressed();
}

void Solution(HUDController& hud)
{
    hud.SetSolutionLayout(true);
}

// Depends on Render lowering the hint count for this function before the HUD is created.
void NoHint(HUDController& hud)
{
    hud.OnHintsPressed();
}

// Takes one picture with an engine of its own and returns 0 when it was written or 1 when not, so
// that main can add the results up.
int Render(const std::string& folder, rt::Vector2 size, const char* orientation, const Shot& shot)
{
    // Store and save data are renewed for each picture, so that nothing set for one shot carries
    // over into the next.
    rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory());
    ManagerSave::Unload();
    auto backend = std::make_unique<rt::HeadlessBackend>(size);
    rt::Engine engine(std::move(backend));
    GameSettings::SetInstance(std::make_shared<GameSettings>());
    GameSettings& settings = GameSettings::Instance();
    settings.isAutoCompleteSet = true;
    settings.randomDeal = true;
    HintScript::SetHintCount(shot.prepare == NoHint ? 1 : 3);

    // A square screen counts as portrait; 2048 by 1536 gives the landscape felt.
    const bool portrait = size.y >= size.x;
    rt::GameObject* table = rt::GameObject::Create("Table");
    table->AddComponent<rt::Canvas>();
    table->AddComponent<rt::CanvasScaler>()->SetUiScaleMode(rt::CanvasScaler::ScaleMode::ConstantPixelSize);
    rt::GameObject* felt = rt::GameObject::Create("Felt", table);
    // Anchors at opposite corners and a zero size difference stretch the felt over the whole
    // canvas.
    felt->Transform().SetAnchors({0, 0}, {1, 1});
    felt->Transform().SetSizeDelta({0, 0});
    felt->AddComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(
        portrait ? "backgrounds/green-felt-portrait.svg" : "backgrounds/green-felt.svg"));

    HUDController* hud = HUDController::instance();
    // The HUD gets three frames to start before it is filled with figures, and three more after
    // prepare so that the changes reach the picture.
    engine.StepFrames(3);
    hud->UpdateGameMode();
    hud->SetMove(42);
    hud->SetTime(754);
    hud->SetScore(1250);
    shot.prepare(*hud);
    engine.StepFrames(3);

    const std::string path = folder + "/hud-" + orientation + "-" + shot.name + ".png";
    std::string error;
    if (!engine.GetBackend().SaveScreenshot(engine, path, error)) {
        std::cerr << path << ": " << error << '\n';
        return 1;
    }
    std::cout << path << '\n';
    GameSettings::SetInstance(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    const Shot shots[] = {{"table", Table}, {"menu", Menu}, {"solution", Solution}, {"nohint", NoHint}};
    int failures = 0;
    // A failed picture doesn't stop the others; four states in two orientations and two extra
    // screens make ten attempts.
    for (const Shot& shot : shots) {
        failures += Render(folder, {1080, 1920}, "portrait", shot);
        failures += Render(folder, {1920, 1080}, "landscape", shot);
    }
    // A squarish tablet and a tall phone, where the layouts stretch the most.
    failures += Render(folder, {2048, 1536}, "tablet-landscape", shots[1]);
    // The extra pictures pick their state by position, shots[1] being the menu and shots[0] the
    // table, so reordering the list changes them.
    failures += Render(folder, {1080, 2400}, "tall-portrait", shots[0]);
    return failures == 0 ? 0 : 1;
}
