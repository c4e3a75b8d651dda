#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/CommandBuilder.h"
#include "commands/CommandExecutor.h"
#include "commands/CommandListUpdater.h"
#include "commands/DealContract.h"
#include "commands/IManagerBaseCommands.h"
#include "engine/ContractCommand.h"
#include "engine/Solitaire.h"
#include "engine/TableBoard.h"
#include "game/ICardActions.h"
#include "game/IHUDActions.h"
#include "game/ManagerLogic.h"
#include "game/SolitaireDebugGame.h"
#include "game/StageLinks.h"
#include "runtime/Component.h"

// Builds each deal and handles every player action at the table: the rules through the engine facade, the board
// through the view commands, undo through the command executor, and score and clock through ManagerLogic.
class StageManager : public rt::Component,
                     public ICardActions,
                     public IHUDActions,
                     public IManagerBaseCommands {
public:
    static constexpr const char* OBJECT_NAME = "StageManager";
    static constexpr float AUTO_COMPLETE_OFFER_DELAY = 0.5f;
    static constexpr float GAME_COMPLETED_DELAY = 0.5f;
    static constexpr float AUTO_COMPLETE_RECHECK_DELAY = 0.7f;
    static constexpr float SOLUTION_START_DELAY = 1.6f;
    static constexpr int COMPLETE80_LEFT_COMMANDS = 5;
    static constexpr int DRAW_THREE = 3;

    explicit StageManager(StageLinks links = {});
    ~StageManager() override;

    // The stage manager on the scene object "StageManager", cached after the first look-up.
    static StageManager* Instance();

    void Start() override;
    void Update() override;
    // The win check, after every input, routine and card placement of the frame, so that the win is booked in
    // the frame of the winning move.
    void LateUpdate() override;
    void OnPause() {}

    // ICardActions
    void OnClickCard(int id, int parent_id) override;
    // Throws std::invalid_argument("Invalid near card!") for a candidate that is the card itself, its parent
    // or -1.
    void OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id,
                    rt::GameObject* cardItem) override;
    void OnClickDeck() override;
    void OnTurnDeck() override;
    void OnClickAnywhere() override;

    // IHUDActions
    void OnBackToMenuPressed() override;
    void OnShowManualPressed() override {}
    void OnOptionsPressed() override;
    void OnSolutionPressed() override;
    void OnNewGamePressed() override;
    void OnRestartPressed() override;
    void OnDailyChallengePressed() override;
    void OnStatisticPressed() override;
    void OnHintsPressed() override;
    void OnUndoPressed() override;
    void OnNoUsefulHintsPressed() override;
    void OnExitSolution() override;

    // IManagerBaseCommands
    void Move(int idFrom, int idTo) override;
    void TurnCard(int id) override;
    void ShiftDeck() override;
    void UndoShiftDeck() override;
    void ReverseDeck(bool isOpenCard) override;
    void Score(int score) override;
    void SetThronCardMove(int id, bool isMoved) override;
    void SetCommunityCardMove(int id, bool isMoved) override;

    // Deals and restarts.
    void OnNewGame();
    void OnRestartGame();
    void GeneralNewGame();
    void GeneralRestartGame();
    void GeneralBackToCalendar();
    void ResetActivity();
    void OnBreakGameReturnToCalendarClose();
    // The calendar closed without a day being played: the game left for it goes on where it stopped.
    void ReturnFromCalendar();
    // A game is on the table that can be played on: dealt and not won.
    bool HasLiveGame() const;
    void PopUpBackToCalendar() { OnBreakGameReturnToCalendarClose(); }
    void LoadCalendarScene() { OnBreakGameReturnToCalendarClose(); }
    void AddStatusGame(int score, float timer, int move);
    // A recorded step of a saved match, replayed with undo on the rules engine and the board: case 0 a card move
    // (near_id where it went, parent_id what it lay on, isOpen whether that was face up), 1 a draw of parent_id
    // cards, 2 a recycle. Throws std::invalid_argument for a step that cannot have been played on the table as
    // it stands (an unknown card, a card onto itself or where the rules refuse it, a draw from an empty stock, a
    // recycle of a stock that has cards), which makes the saved match unreadable.
    void CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen);

    // Hints.
    std::vector<SolitaireEngine::ContractCommand> GetHints();
    bool HasHint() { return !GetHints().empty(); }
    int GetRandomHint();

    // Auto-complete, win check and solution playback.
    void CheckFinihUpdate();
    bool IsRuleAprooveAutoComplete() const;
    void VisibleButtonComplete();
    void PopUpAutoComplete();
    void AutoCompleteGame();
    // The board is handed back: the auto-complete routine stopped, the touch catcher down.
    void EndAutoComplete();
    void OnAuto() { AutoCompleteGame(); }
    void ResetAllowAutoComplete(bool allow) { managerLogic->isAllowAutoComplete = allow; }
    void PopUpExitSolution();
    void OnSolutionNewGame();
    void OnSolutionRestart();
    void OnComplete80();

    // Game completion: the bookkeeping at once with the winning move (statistics, score totals, the daily
    // result), then, GAME_COMPLETED_DELAY later, the presentation (sound, win pop-up, dance, result window).
    void BookWin();
    void OnGameCompleted();
    // A finished game whose win was booked before the app was closed: its result window, then the next game.
    void ResumeWonGame();
    void OnCardDance();
    void OnGameCompletedAction();
    bool GetBestTime() const { return isBestTime; }
    // The deck text of the deal on the table, kept after the settings forget it (a won game clears them before
    // its result shows).
    const std::string& DealDeckText() const { return dealDeckText; }

    // Plain operations for the buttons of dialogs and result windows.
    void OnReturnContinue();
    void OnStageCancel();
    void OnManual();
    void OnReturnSolution();
    void OnReturnRetry();
    void OnReturnReplay();

    void runAter(std::function<void()> runnable, float seconds);
    IPopUpManager& PopUps() { return *links.popUps; }

    // The deal grid: row = deal pass, column = tableau column.
    static DealContract CreateDealContract();

    IHUDController* hud = nullptr;
    IManagerBaseCommands* manager = nullptr;
    IViewBaseCommands* viewer = nullptr;
    std::unique_ptr<SolitaireEngine::Solitaire> solitaire;
    CommandExecutor executor;
    CommandListUpdater* commandUpdater = nullptr;
    std::unique_ptr<ManagerUtils::CommandBuilder> commandBuilder;
    std::unique_ptr<ManagerLogic> managerLogic;
    bool isBestTime = false;
    DealContract dealContract = CreateDealContract();

private:
    rt::Routine DealRoutine();
    rt::Routine ShowSolution();
    // Whether every card the deal's solution names is on the table; if not, says so (log and dialog).
    bool SolutionCanBePlayed();
    rt::Routine RunAfter(std::function<void()> runnable, float seconds);
    void InitSolitaire();
    void InitHUD();
    void InitViewer();
    void RestartDebugGame();
    void SetDeckImage();
    // Books a win when the table has just been completed in play.
    void CheckWin();
    // The game is won: the table takes no more moves.
    bool IsGameOver() const { return managerLogic->isGameWin; }
    // The player's taps and buttons wait for the deal and do nothing once the game is won.
    bool RefusesInput() const { return IsLayingOutDeal() || IsGameOver(); }
    // Shows the auto-complete button when `deal` is still on the table and the rules still allow it.
    void PopUpAutoComplete(int deal);
    bool IsLoading() const;
    // No deal yet, or one being made or laid out: player actions wait for it (the stock still holds the cards to
    // deal).
    bool IsLayingOutDeal() const;
    // The board the rules and the builder read: the scene's board, or the engine's own table.
    const SolitaireEngine::IBoard& Board() const;
    bool IsParentOpen(int parent_id) const;
    void PlayerMove(int id, int destination, int parent_id);
    // The face-down card that moving `id` uncovers on the rules engine's table, or NULL_CARD.
    int EngineUncovered(int id) const;
    // Throws std::invalid_argument when a recorded step cannot be played on the rules engine's table.
    void CheckReplayable(int id, int near_id, int parent_id, int commandCase) const;

    StageLinks links;
    std::unique_ptr<SolitaireEngine::TableBoard> tableBoard;
    std::unique_ptr<SolitaireDebugGame> engineDebug;
    // Auto-complete taps the column tops itself, whatever the tap-to-move setting.
    bool isAutoCompleteRunning = false;
    // A recorded step of a saved match is being replayed: the rules engine acts while the board waits for the
    // snapshot.
    bool isReplaying = false;
    // From the press that asked for a new deal until the deal is built and handed to the board.
    bool dealPending = false;
    // Counts deals and restarts, so that what an old deal left waiting does nothing to the next one.
    int dealNumber = 0;
    std::string dealDeckText;

    static StageManager* cached;
};
