/*
 * Drives the HUD in a headless engine with real pointer events and notes what it asks of its
 * surroundings. SetUp swaps in an in-memory preference store and registers the two recorders
 * through HUDLinks. StartHUD has to come next, because it creates the engine and the HUD that the
 * tap and search helpers rely on. Button presses then show up as strings in stage.calls and
 * services.calls, in the order they were made.
 */
#pragma once

#include "persistence/GameSettings.h"
#include "persistence/ManagerSave.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/InputEvent.h"
#include "runtime/Screen.h"
#include "runtime/platform/LogCapture.h"
#include "runtime/platform/PreferenceStore.h"
#include "view/hud/HUDController.h"
#include "view/hud/HUDLinks.h"
#include "view/hud/IHUDServices.h"
#include "game/ICardActions.h"
#include "game/IHUDActions.h"
#include "view/hud/IHUDStageManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The stage manager and the scene services as the HUD sees them, writing down every call.
class RecordingStage : public IHUDActions, public ICardActions, public IHUDStageManager {
public:
    void OnBackToMenuPressed() override { calls.push_back("BackToMenu"); }
    void OnShowManualPressed() override { calls.push_back("Manual"); }
    void OnOptionsPressed() override { calls.push_back("Options"); }
    void OnSolutionPressed() override { calls.push_back("Solution"); }
    void OnNewGamePressed() override { calls.push_back("NewGame"); }
    void OnRestartPressed() override { calls.push_back("Restart"); }
    void OnDailyChallengePressed() override { calls.push_back("DailyChallenge"); }
    void OnStatisticPressed() override { calls.push_back("Statistic"); }
    void OnHintsPressed() override { calls.push_back("Hints"); }
    void OnUndoPressed() override { calls.push_back("Undo"); }
    void OnNoUsefulHintsPressed() override { calls.push_back("NoUsefulHints"); }
    void OnExitSolution() override { calls.push_back("ExitSolution"); }
    // Card and deck gestures are accepted without an entry, so they don't disturb a comparison of
    // the whole calls list.
    void OnClickCard(int, int) override {}
    void OnDropCard(int, int, const std::vector<int>&, rt::GameObject*) override {}
    void OnClickDeck() override {}
    void OnTurnDeck() override {}
    void OnClickAnywhere() override { calls.push_back("ClickAnywhere"); }
    // Answers from the flag, which a test sets before the HUD asks; the question itself leaves no
    // entry.
    bool HasHint() override { return hasHint; }
    void AutoCompleteGame() override { calls.push_back("AutoComplete"); }
    // The recorded text differs from the method's name, so expectations have to use
    // "RecheckAutoComplete".
    void VisibleButtonComplete() override { calls.push_back("RecheckAutoComplete"); }

    std::vector<std::string> calls;
    bool hasHint = true;
};

class RecordingServices : public IHUDServices {
public:
    void ShowStats() override { calls.push_back("ShowStats"); }
    // The reward is paid inside the call, before it returns. The entry is written first, so
    // whatever the callback records comes after "RewardedAd". With adPaysOut false the callback is
    // dropped, and an empty one is skipped because calling it would throw.
    void ShowRewardedAd(std::function<void()> onSucceed) override
    {
        calls.push_back("RewardedAd");
        if (adPaysOut && onSucceed) {
            onSucceed();
        }
    }
    // The three solution setters keep just the latest value and add nothing to calls.
    void SetSolutionPause(bool value) override { pause = value; }
    void SetMovingSpeed(MovementSpeed value) override { speed = static_cast<int>(value); }
    void SetSolutionPace(int value) override { pace = value; }
    void UpdateViewSettings() override { calls.push_back("UpdateViewSettings"); }
    void ClearAllDataCard(bool reset) override { calls.push_back(reset ? "ClearAll(true)" : "ClearAll(false)"); }
    void ShowRewardMenu() override { calls.push_back("RewardMenu"); }

    std::vector<std::string> calls;
    bool adPaysOut = true;
    bool pause = false;
    // Stays at -1 until the first SetMovingSpeed, then holds the number of the enumerator passed
    // last.
    int speed = -1;
    int pace = 1;
};

// A headless portrait phone, an empty preference store, fresh settings and the HUD made from its template.
class HUDFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override
    {
        // The swap comes first, so that preference access in the steps below goes to the empty
        // store. The old store is kept for TearDown to put back.
        previousStore = rt::platform::PreferenceStore::ReplaceCurrent(rt::platform::PreferenceStore::InMemory());
        ManagerSave::Unload();
        settings = std::make_shared<GameSettings>();
        settings->isAutoCompleteSet = true;
        GameSettings::SetInstance(settings);
        // One object plays all three roles, hence the same pointer three times. HUDLinks gets the
        // addresses of fixture members, so TearDown has to clear them before the fixture goes
        // away.
        HUDLinks::SetStage(&stage, &stage, &stage);
        HUDLinks::SetServices(&services);
    }

    void TearDown() override
    {
        // The engine goes first, while links and settings are still in place for objects that use
        // them during their destruction.
        engine.reset();
        HUDLinks::SetStage(nullptr, nullptr, nullptr);
        HUDLinks::SetServices(nullptr);
        GameSettings::SetInstance(nullptr);
        ManagerSave::Unload();
        // Restored last, so that the unload above still runs against the in-memory store.
        rt::platform::PreferenceStore::ReplaceCurrent(std::move(previousStore));
    }

    // Call it once per test: the assignment would build a second engine while the first is still
    // alive. The returned reference is the same object as hud, which is null until this runs.
    HUDController& StartHUD(rt::Vector2 screen = {1080, 1920})
    {
        engine = std::make_unique<rt::Engine>(std::make_unique<rt::HeadlessBackend>(screen));
        hud = HUDController::instance();
        engine->StepFrames(2);
        return *hud;
    }

    // The active object of that name; fails the test when there is none.
    rt::GameObject* Named(const std::string& name)
    {
        rt::GameObject* o = rt::GameObject::Find(name);
        // ASSERT_NE can't be used in a function that returns a value, so the failure is recorded,
        // the test goes on and the caller has to cope with null.
        EXPECT_NE(o, nullptr) << name;
        return o;
    }

    // A real tap at the centre of the named object.
    void Tap(const std::string& name)
    {
        rt::GameObject* o = Named(name);
        if (o == nullptr) {
            return;
        }
        // The centre is used directly as a pointer position, which relies on world and screen
        // coordinates being the same.
        TapAt(o->Transform().WorldRect().Center());
    }

    // Press and release are injected with a frame between them, so the HUD sees two separate steps
    // at the same point. Effects that need more than the frame after the release call for further
    // stepping by the test.
    void TapAt(rt::Vector2 point)
    {
        engine->Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerDown, point));
        engine->StepFrames(1);
        engine->Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerUp, point));
        engine->StepFrames(1);
    }

    // Every object of that name below the HUD canvas, inactive ones included.
    std::vector<rt::GameObject*> AllNamed(const std::string& name)
    {
        std::vector<rt::GameObject*> found;
        // A std::function rather than auto, because the lambda has to call itself by name. Parents
        // are visited before their children, so the result is in hierarchy order.
        std::function<void(rt::GameObject*)> walk = [&](rt::GameObject* o) {
            if (o->Name() == name) {
                found.push_back(o);
            }
            for (int i = 0; i < o->ChildCount(); ++i) {
                walk(o->Child(i));
            }
        };
        walk(hud->gameObject->Root());
        return found;
    }

    // Members are destroyed in reverse order, so the recorders and settings declared before the
    // engine outlive it.
    RecordingStage stage;
    RecordingServices services;
    std::shared_ptr<GameSettings> settings;
    std::unique_ptr<rt::Engine> engine;
    HUDController* hud = nullptr;
    rt::platform::LogCapture log;

private:
    std::unique_ptr<rt::platform::PreferenceStore> previousStore;
};
