/*
 * Builds the table scene and joins its parts. Build first makes the statistics and shared
 * resources ready, then creates the board, and Game ties board, HUD and StageManager together
 * through link objects. The menu, pop-ups, calendar and small watcher components follow, with the
 * loading overlay laid over the table until the match can be seen. Hooks that may be called later
 * look their objects up at call time instead of keeping pointers into one scene. CheckLine reports
 * on the optional consistency checker.
 */
#include "app/StageScene.h"

#include "app/AdsLink.h"
#include "app/BoardSound.h"
#include "app/CalendarFlow.h"
#include "app/GameSound.h"
#include "app/HUDServices.h"
#include "app/HUDStage.h"
#include "app/KeyboardPlay.h"
#include "app/MatchResumeLink.h"
#include "app/MenuFlow.h"
#include "app/RewardCoinMenuScene.h"
#include "app/SceneParts.h"
#include "app/SettingsLinks.h"
#include "app/StageGameStatus.h"
#include "app/StageLayout.h"
#include "app/StagePopUps.h"
#include "app/StoreNotice.h"
#include "app/WinnableCheck.h"
#include "app/WindowLinks.h"
#include "calendar/screen/CalendarScene.h"
#include "commands/CommandLinks.h"
#include "game/DebugGame.h"
#include "game/GameFlowDispatcher.h"
#include "game/StageManager.h"
#include "app/ContinueModeScene.h"
#include "runtime/Button.h"
#include "runtime/Canvas.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "services/LoadingScene.h"
#include "services/ads/ManagerAds.h"
#include "services/adsdk/HouseAdSdk.h"
#include "services/SoundButton.h"
#include "services/SoundSettings.h"
#include "services/review/RateUsController.h"
#include "services/wifi/ManagerWifi.h"
#include "stats/StatsScreenBuilder.h"
#include "stats/StatsSettings.h"
#include "ui/BackScreen.h"
#include "ui/MainMenuScene.h"
#include "ui/PanelFit.h"
#include "ui/PopUpManager.h"
#include "ui/PopUpScene.h"
#include "ui/ResourcesContainer.h"
#include "ui/WindowRoom.h"
#include "view/board/AnimationSettings.h"
#include "view/board/BoardLinks.h"
#include "view/board/BoardScene.h"
#include "view/board/CardItemsDeck.h"
#include "view/board/SolitaireStageViewHelperClass.h"
#include "view/board/StageView.h"
#include "view/hud/HUDController.h"
#include "view/hud/HUDLinks.h"
#include "view/hud/HUDTemplate.h"

#include <algorithm>

namespace {

constexpr int WINDOW_ROOM_SEARCH_FRAMES = 60;

// The links between the table's parts live for the whole run; each table scene points them at its objects.
struct SceneLinks {
    GameSound sound;
    BoardSound boardSound;
    StageGameStatus status;
    StagePopUps popUps;
    HUDStage hudStage;
    HUDServices hudServices;
    AdsLink ads;
};

// The static is constructed on the first call and lasts until the program ends, so the addresses
// Game hands out stay valid when a table scene goes away and another is built.
SceneLinks& Links() {
    static SceneLinks links;
    return links;
}

// The statistics of the whole run, read once.
void EnsureStatistics() {
    static StatsSettings stats;
    // The comma operator throws away what Load returns and yields true, which makes Load part of a
    // static's initialisation: it runs on the first call only, however often the table is built.
    // The cast below just keeps the unused variable from raising a warning.
    static const bool loaded = (stats.Load(), true);
    static_cast<void>(loaded);
}

void Resources() {
    auto* container =
        rt::GameObject::Create(ResourcesContainer::OBJECT_NAME)->AddComponent<ResourcesContainer>();
    // Stored as a recipe, not an object: a HUD is built only when the prefab is used, under the
    // parent given then.
    container->refHUD = rt::Prefab([](rt::GameObject* parent) { return HUDTemplate::Build(parent); });
    container->refSoundSettings = SoundSettings::Shared();
    container->refAnim = AnimationSettings::Shared();
    PopUpScene::FillResources(*container);
}

// Creates the StageManager and wires it both ways: it receives the board, HUD, sound and pop-ups
// through StageLinks, and the board and deck then get a pointer back to it. The back pointers can
// be set only once the manager exists.
StageManager* Game(const BoardScene::Objects& board, HUDController* hud) {
    SceneLinks& links = Links();
    StageLinks stage;
    // The one board object fills three roles here: view, board and boardDebug.
    stage.viewer = board.stageView;
    stage.view = board.board;
    stage.hud = hud;
    stage.sound = &links.sound;
    stage.popUps = &links.popUps;
    stage.board = board.board;
    stage.boardDebug = board.board;
    auto* manager = rt::GameObject::Create(StageManager::OBJECT_NAME)->AddComponent<StageManager>(stage);
    board.board->manager = manager;
    board.deck->manager = manager;

    BoardLinks::SetHud(hud);
    BoardLinks::SetSound(&links.boardSound);
    BoardLinks::SetGameStatus(&links.status);
    HUDLinks::SetStage(manager, manager, &links.hudStage);
    HUDLinks::SetServices(&links.hudServices);
    // These four links are made anew for every table scene and handed over with their ownership,
    // unlike the shared ones from Links.
    IWindowLinks::Replace(std::make_unique<WindowLinks>());
    IMenuFlow::Replace(std::make_unique<MenuFlow>());
    ISettingsLinks::Replace(std::make_unique<SettingsLinks>());
    ICalendarFlow::Replace(std::make_unique<CalendarFlow>());
    CommandLinks::SetManagerAds(&links.ads);
    ContinueModeScene::Build(
        *manager, *board.board, [] { RateUsController::instance()->CheckRatePopUp(); }, [] { ManagerAds::GameStart(); });
    return manager;
}

// Every button of the HUD clicks when pressed; hint and undo have sounds of their own.
void AddButtonSounds(rt::GameObject* object) {
    const std::string& name = object->Name();
    // An object that already has a SoundButton is left as it is, so a second pass over the same
    // tree adds nothing twice.
    if (name.starts_with(StageLayout::BUTTON_PREFIX) && object->GetComponent<rt::Button>() != nullptr &&
        object->GetComponent<SoundButton>() == nullptr) {
        auto* sound = object->AddComponent<SoundButton>();
        sound->buttonSoundType = name == StageLayout::HINT_BUTTON   ? SoundButton::ButtonSoundType::Hint
                                 : name == StageLayout::UNDO_BUTTON ? SoundButton::ButtonSoundType::Undo
                                                                    : SoundButton::ButtonSoundType::Click;
    }
    // The children are visited whether or not this object is a button, so buttons nested in plain
    // panels are reached too.
    for (int i = 0; i < object->ChildCount(); ++i)
        AddButtonSounds(object->Child(i));
}

// The statistics window sits above the pop-up library, so the table scene builds it into the manager.
void StatisticsWindow(rt::GameObject* popUpCanvas) {
    // PopUpScene::Build must have run before this, since the manager's object is looked up under
    // its canvas and also becomes the parent of the statistics screen.
    rt::GameObject* root = popUpCanvas->FindDescendant(PopUpManager::OBJECT_NAME);
    root->GetComponent<PopUpManager>()->statsScreen = StatsScreenBuilder::Build(root);
}

void LoadingOverlay() {
    rt::GameObject* canvas = SceneParts::Canvas(StageScene::CANVAS_NAME, StageLayout::REFERENCE_RESOLUTION,
                                                StageLayout::MATCH_WIDTH_OR_HEIGHT);
    canvas->GetComponent<rt::Canvas>()->SetSortingOrder(StageLayout::LOADING_SORTING_ORDER);
    // StoreNotice searches for this object by name and holds its dialog back while it is found, so
    // the name matters outside this function.
    rt::GameObject* overlay = rt::GameObject::Create(StageScene::LOADING_NAME, canvas);
    // Anchors at opposite corners with no extra size stretch the overlay over the whole canvas at
    // any screen size.
    overlay->Transform().SetAnchors({0, 0}, {1, 1});
    overlay->Transform().SetSizeDelta({0, 0});
    // It hides the table while a saved match is rebuilt on it, and takes the touches meant for the table.
    overlay->AddComponent<rt::Image>()->SetColor(StageLayout::LOADING_SHADE);
    SceneParts::Label(SceneParts::Box("LoadingLabel", overlay, {0, 0}, StageLayout::LOADING_LABEL_SIZE),
                      "Loading...", StageLayout::LOADING_FONT_SIZE, StageLayout::LOADING_LABEL_COLOR, true);
    // A new deal is laid out in view: the overlay goes as soon as it starts. A saved match is rebuilt under it
    // until it is whole.
    overlay->AddComponent<LoadingScene>()->tableShown = [] {
        // Looked up on each call, so a missing board simply counts as not shown yet.
        const SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance();
        return board != nullptr && board->IsDealing();
    };
}

} // namespace

void StageScene::Build() {
    MatchResumeLink::Install();
    EnsureStatistics();
    Resources();

    const BoardScene::Objects board = BoardScene::Build();
    HUDController* hud = HUDController::instance();
    // Starting at the root covers the whole tree the HUD belongs to, not just the HUD's own
    // children.
    AddButtonSounds(hud->gameObject->Root());
    StageManager* manager = Game(board, hud);
    // In landscape the main menu stays between the table's status bar and its bottom buttons.
    if (rt::GameObject* panel = MainMenuScene::Build()->FindDescendant("MainMenuPanel"))
        panel->GetComponent<PanelFit>()->landscapeBand = [] {
            const rt::GameObject* bar = rt::GameObject::Find("TopPanel");
            const rt::GameObject* buttons = rt::GameObject::Find("BottomPanel");
            // With either panel missing there is nothing to measure, and the band is reported as 0
            // to 0.
            if (bar == nullptr || buttons == nullptr)
                return std::pair<float, float>{0, 0};
            // The band runs from the top edge of the bottom panel to the lower edge of the top
            // one. With a bottom panel at y 0 and 120 high, and a top panel at y 900, it is 120 to
            // 900.
            const rt::Rect below = buttons->Transform().WorldRect();
            return std::pair<float, float>{below.y + below.height, bar->Transform().WorldRect().y};
        };
    RewardCoinMenuScene::Build();
    rt::GameObject* popUps = PopUpScene::Build();
    // Windows keep above the banner along the bottom edge, as the table does, and above the no-internet notice
    // that takes the banner's place.
    popUps->FindDescendant(PopUpScene::HOLDER_NAME)->AddComponent<WindowRoom>()->coveredTop = [] {
        // Being static, the references outlast a single call and even a scene; the search below
        // starts again whenever one of them reads as empty.
        static rt::Ref<rt::GameObject> banner;
        static rt::Ref<rt::GameObject> notice;
        // The banner comes with the ads, later than the windows; a search of the scene at most once a second.
        static int framesToSearch = 0;
        // The counter starts at 0, so the first call searches at once. It is then set to 60, the
        // next 59 calls bring it down to 1, and the 60th searches again. Once both objects are
        // known it is no longer touched.
        if ((!banner || !notice) && --framesToSearch <= 0) {
            framesToSearch = WINDOW_ROOM_SEARCH_FRAMES;
            if (!banner)
                banner = rt::GameObject::Find(HouseAdSdk::BANNER_NAME);
            if (const rt::GameObject* wifi = rt::GameObject::Find(ManagerWifi::OBJECT_NAME); wifi != nullptr && !notice)
                if (const ManagerWifi* watcher = wifi->GetComponent<ManagerWifi>())
                    notice = watcher->menuNoInternet;
        }
        float top = 0.0f;
        // The higher strip decides: with visible strips reaching 90 and 60 the result is 90.
        // Hidden or missing strips add nothing, and with neither showing it stays 0.
        for (const rt::GameObject* strip : {banner.Get(), notice.Get()}) {
            if (strip != nullptr && strip->ActiveInHierarchy()) {
                const rt::Rect r = strip->Transform().WorldRect();
                top = std::max(top, r.y + r.height);
            }
        }
        return top;
    };
    StatisticsWindow(popUps);
    CalendarScene::Build(*popUps->FindDescendant(PopUpManager::OBJECT_NAME)->GetComponent<PopUpManager>());
    rt::GameObject::Create("GameFlowDispatcher")->AddComponent<GameFlowDispatcher>(manager);
    // The hook is static and can outlive this scene, so it asks for the HUD when called. It
    // returns false when there is no HUD.
    BackScreen::closeTableMenu = [] {
        HUDController* hud = HUDController::existing();
        return hud != nullptr && hud->CloseOpenMenu();
    };
    // Read only while the scene is being built: switching the check on later does not add a
    // checker to a table that already stands.
    if (consistencyCheck) {
        rt::GameObject::Create(CHECKER_NAME)->AddComponent<DebugGame>();
    }
    LoadingOverlay();
    rt::GameObject::Create(KeyboardPlay::OBJECT_NAME)->AddComponent<KeyboardPlay>();
    rt::GameObject::Create(StoreNotice::OBJECT_NAME)->AddComponent<StoreNotice>();
    rt::GameObject::Create(WinnableCheck::OBJECT_NAME)->AddComponent<WinnableCheck>();
}

std::string StageScene::CheckLine() {
    const DebugGame* checker = DebugGame::instance;
    if (checker == nullptr)
        return "check: off";
    // The checker holds two games to compare, and until both are set there is nothing to count.
    if (checker->game1 == nullptr || checker->game2 == nullptr)
        return "check: no deal yet";
    return "check: " + std::to_string(checker->MachedCardsCount()) + " of " + std::to_string(DebugGame::CARD_COUNT) +
           " cards match";
}
