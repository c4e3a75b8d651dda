/*
 * Keeps one file-level pointer per board service and answers each getter with the installed object
 * or, when the pointer is null, with a do-nothing object from this file, so callers use the
 * reference without a check. The setters store the bare pointer and take no ownership. Dance and
 * orientation have a middle source between the installed one and the last resort, looked up afresh
 * on each call, so their answers can change as the scene does.
 */
#include "view/board/BoardLinks.h"

#include "commands/CommandLinks.h"
#include "runtime/Screen.h"
#include "runtime/platform/Log.h"
#include "view/board/DanceIniter.h"
#include "view/board/SolitaireStageViewHelperClass.h"
#include "view/layout/DeviceOrientationHandler.h"

namespace {

class QuietHud final : public IBoardHud {
public:
    void SetSolutionLayout(bool) override {}
    void VisibleButtonsAction(bool) override {}
    void VisibleButtonComplete(bool) override {}
    void UpdateGameModeLabel() override {}
    void SetStatusBars(bool, bool) override {}
    void SetTriggerLess(bool) override {}
    // The callback is dropped uncalled, so nothing that waits for it runs while this HUD serves.
    void SetTriggerFull(bool, std::function<void()>) override {}
    void HideTriggers() override {}
};

class QuietSound final : public IBoardSound {
public:
    void Play(Clip) override {}
};

class NoMatchRecord final : public IBoardMatchRecord {
public:
    bool IsLoadSuccess() const override { return CommandLinks::ContinueModeGame().IsLoadSuccess(); }
    bool HasDataInMatch() const override { return false; }
    void ClearDataGroup() override {}
    void AddDataGroup(const DataCardResumeGroup&) override {}
    void SaveDataCardInMatch(bool) override {}
    void SaveTimeAndMove(int, int, int) override {}
    void LoadContinueMatch() override {}
};

class ZeroStatus final : public IBoardGameStatus {
public:
    int Moves() const override { return 0; }
    int ClockSeconds() const override { return 0; }
    int Score() const override { return 0; }
};

// Without a dance the win goes straight on to its result.
class NoDance final : public IBoardDance {
public:
    // onEnd runs before Show returns, so a caller must have its own state ready before it asks for
    // the dance.
    void Show(const std::array<CardItem*, 4>&, std::function<void()> onEnd) override {
        rt::platform::Log::Write("DANCE SKIPPED: NO DANCE");
        if (onEnd) {
            onEnd();
        }
    }
    void Hide() override {}
};

QuietHud quietHud;
QuietSound quietSound;
NoMatchRecord noMatchRecord;
ZeroStatus zeroStatus;
NoDance noDance;

IBoardHud* hud = nullptr;
IBoardSound* sound = nullptr;
IBoardMatchRecord* matchRecord = nullptr;
IBoardGameStatus* gameStatus = nullptr;
IBoardDance* dance = nullptr;
std::function<bool()> isVertical;

} // namespace

IBoardHud& BoardLinks::Hud() {
    return hud != nullptr ? *hud : quietHud;
}
void BoardLinks::SetHud(IBoardHud* value) {
    hud = value;
}
IBoardSound& BoardLinks::Sound() {
    return sound != nullptr ? *sound : quietSound;
}
void BoardLinks::SetSound(IBoardSound* value) {
    sound = value;
}
IBoardMatchRecord& BoardLinks::MatchRecord() {
    return matchRecord != nullptr ? *matchRecord : noMatchRecord;
}
void BoardLinks::SetMatchRecord(IBoardMatchRecord* value) {
    matchRecord = value;
}
IBoardGameStatus& BoardLinks::GameStatus() {
    return gameStatus != nullptr ? *gameStatus : zeroStatus;
}
void BoardLinks::SetGameStatus(IBoardGameStatus* value) {
    gameStatus = value;
}
// An installed dance wins over the board's own. The board's may still be unset, because
// BoardScene::Build assigns it well after the board component is created, hence the second test.
IBoardDance& BoardLinks::Dance() {
    if (dance != nullptr) {
        return *dance;
    }
    if (SolitaireStageViewHelperClass* board = SolitaireStageViewHelperClass::FindInstance();
        board != nullptr && board->dance) {
        return *board->dance;
    }
    return noDance;
}
void BoardLinks::SetDance(IBoardDance* value) {
    dance = value;
}

bool BoardLinks::IsVertical() {
    if (isVertical) {
        return isVertical();
    }
    if (const DeviceOrientationHandler* handler = DeviceOrientationHandler::existing()) {
        return handler->isVertical;
    }
    // A square screen counts as landscape: 1080 by 1920 gives true, 1000 by 1000 gives false.
    return rt::Screen::Width() < rt::Screen::Height();
}

// An empty function removes the override, and IsVertical falls back to the handler or the screen.
void BoardLinks::SetIsVertical(std::function<bool()> value) {
    isVertical = std::move(value);
}
