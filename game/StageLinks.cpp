/*
 * Supplies do-nothing implementations of the scene interfaces, so that StageManager can call its
 * viewer, view, HUD, sound and pop-ups without null checks. WithStandIns fills the gaps in a copy
 * of the links, which StageManager's constructor keeps. The board links stay null because that has
 * a meaning of its own: without a board StageManager builds one over the engine's table, and
 * without a debug source it starts no consistency test.
 */
#include "game/StageLinks.h"

namespace {

class NoViewer : public IViewBaseCommands {
public:
    void Init(int, int, const std::array<int, 4>&, const std::array<int, 7>&,
              const std::vector<SolitaireEngine::Card>&, const DealContract&) override {}
    void Restart(const std::vector<int>&, std::function<void()> callback) override {
        // There is nothing to animate, so the callback runs before Restart returns.
        if (callback) callback();
    }
    void MoveCard(int, int, bool, bool) override {}
    void TurnCard(int, bool) override {}
    void ShakeCard(int) override {}
    void BlinkCard(int) override {}
    void UnblinkAll() override {}
    int ShiftDeck(bool) override { return 0; }
    void TurnDeck(bool) override {}
};

// IsDealing keeps its default of false, so this view does not hold up player input or the win
// check.
class NoView : public IStageViewHelper {
public:
    void RemoveCards() override {}
    void ResetView() override {}
    void SetDeckImage(bool) override {}
    void SetSpeed(MovementSpeed) override {}
    // No pass is run, so the end callback is dropped.
    void AutoMoveCard(std::function<void()>) override {}
    void ShowDance(std::function<void()> action) override {
        // StageManager opens the result window from this action; dropping it would end the win
        // sequence at the dance.
        if (action) action();
    }
};

class NoHUD : public IHUDController {
public:
    void ResetStatusBars() override {}
    void SetMove(int) override {}
    void SetTime(int) override {}
    void SetScore(int) override {}
    void VisibleButtonComplete(bool) override {}
    void setTrigger(bool, std::function<void()>) override {}
    void HideTrigger() override {}
    void VisibleLayout(bool) override {}
    void SetSolutionLayout(bool) override {}
};

class NoSound : public ISound {
public:
    void Up() override {}
    void Down() override {}
    void Win() override {}
    void Claps() override {}
    void TouchCard() override {}
    void MissCard() override {}
};

// IsTableCovered keeps its default of false, so the game clock is not held.
class NoPopUps : public IPopUpManager {
public:
    void Close() override {}
    void ShowSettings() override {}
    void ShowCalendar() override {}
    void ShowStats() override {}
    void ShowDialog(const std::string&, const std::string&, std::vector<Button>) override {}
    void ShowWin(std::function<void()>) override {}
    void ShowGameResult(bool, bool) override {}
};

// These objects hold no data, so all links can share them, and their static lifetime keeps the
// pointers handed out by WithStandIns valid after it returns.
NoViewer noViewer;
NoView noView;
NoHUD noHUD;
NoSound noSound;
NoPopUps noPopUps;

} // namespace

StageLinks StageLinks::WithStandIns() const {
    StageLinks links = *this;
    if (!links.viewer) links.viewer = &noViewer;
    if (!links.view) links.view = &noView;
    if (!links.hud) links.hud = &noHUD;
    if (!links.sound) links.sound = &noSound;
    if (!links.popUps) links.popUps = &noPopUps;
    return links;
}
