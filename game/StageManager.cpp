#include "game/StageManager.h"

#include <algorithm>

#include "calendar/CalendarIOManager.h"
#include "calendar/CalendarParser.h"
#include "calendar/DealDifficulty.h"
#include "calendar/SolutionAsset.h"
#include "commands/CommandLinks.h"
#include "commands/CommandsPair.h"
#include "commands/MoveCardCommand.h"
#include "commands/MoveHintCommand.h"
#include "commands/ShakeCardCommand.h"
#include "commands/TurnCardCommand.h"
#include "engine/Logic.h"
#include "engine/Utils.h"
#include "game/CardHasChild.h"
#include "game/DebugGame.h"
#include "game/GameFlowDispatcher.h"
#include "persistence/GameSettings.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/Wait.h"
#include "runtime/platform/Log.h"
#include "stats/StatsSettings.h"

using SolitaireEngine::ContractCommand;

namespace {

constexpr int DRAW_STEP_ID = -99;
constexpr int RECYCLE_STEP_ID = 0;
constexpr int REPLAY_MOVE = 0;
constexpr int REPLAY_DRAW = 1;
constexpr int REPLAY_RECYCLE = 2;
constexpr int NEW_GAME_BUTTON_COLOR = 2;
constexpr int RESTART_BUTTON_COLOR = 0;

} // namespace

StageManager* StageManager::cached = nullptr;

StageManager::StageManager(StageLinks stageLinks) : links(stageLinks.WithStandIns()) {
    hud = links.hud;
    viewer = links.viewer;
    manager = this;
    managerLogic = std::make_unique<ManagerLogic>(*links.hud);
}

StageManager::~StageManager() {
    if (cached == this) cached = nullptr;
    if (DebugGame::instance && DebugGame::instance->game2 == engineDebug.get()) DebugGame::instance->StopTesting();
}

StageManager* StageManager::Instance() {
    if (!cached) {
        if (rt::GameObject* object = rt::GameObject::Find(OBJECT_NAME)) cached = object->GetComponent<StageManager>();
    }
    return cached;
}

void StageManager::Start() {
    GameSettings::Instance().isGameStarted = false;
    commandUpdater = CommandListUpdater::instanse;
    if (!commandUpdater) commandUpdater = gameObject->AddComponent<CommandListUpdater>();
}

void StageManager::Update() {
    if (!solitaire) return;
    const GameSettings& settings = GameSettings::Instance();
    if (!settings.isGameStarted || managerLogic->isGameWin) return;
    // Clock, time penalty and idle hint stand still while the player is not looking at the table.
    if (links.popUps->IsTableCovered()) return;
    // The clock's next tick gets a frame even when the idle loop sleeps.
    if (rt::Time::TimeScale() > 0)
        rt::Time::RequestFrameWithin((1.0 - std::fmod(managerLogic->timer, 1.0f)) / rt::Time::TimeScale());
    if (managerLogic->UpdateTimers(rt::Time::DeltaTime()) && HasHint()) {
        viewer->BlinkCard(GetRandomHint());
        managerLogic->isAllowBlinkHint = false;
    }
    CheckFinihUpdate();
}

void StageManager::LateUpdate() {
    if (solitaire) CheckWin();
}

// ---- Deals ----

DealContract StageManager::CreateDealContract() {
    static const std::string FACE_UP = "1";
    static const std::string FACE_DOWN = "0";
    static const std::string NO_CARD = " ";
    DealContract contract;
    for (std::size_t row = 0; row < contract.size(); ++row) {
        for (std::size_t column = 0; column < contract[row].size(); ++column) {
            const std::string& cell = column == row ? FACE_UP : column > row ? FACE_DOWN : NO_CARD;
            contract[row][column] = cell;
        }
    }
    return contract;
}

void StageManager::OnNewGame() {
    // Whatever the old deal still had waiting (an offer, a win) is not for the deal coming.
    ++dealNumber;
    viewer->UnblinkAll();
    links.view->RemoveCards();
    dealPending = true;
    StartRoutine(DealRoutine());
}

rt::Routine StageManager::DealRoutine() {
    // The board finishes removing the old cards before the new ones are built.
    co_await rt::Wait::EndOfFrame();
    // Whatever led here, the history and any list belong to the deal being replaced.
    executor.Reset();
    if (commandUpdater) commandUpdater->Reset();
    isAutoCompleteRunning = false;
    InitSolitaire();
    InitHUD();
    managerLogic->InitScoring();
    InitViewer();
    commandBuilder = std::make_unique<ManagerUtils::CommandBuilder>(*solitaire, *manager, *viewer, Board());
    SetDeckImage();
    RestartDebugGame();
    dealPending = false;
}

void StageManager::InitSolitaire() {
    GameSettings& settings = GameSettings::Instance();
    if (settings.calendarData[0].empty()) {
        SolutionAsset asset(settings.isOneCardSet);
        // "Winning Deal" deals the difficulty the player asked for; "Random Shuffle" any deal.
        const bool isWinningDeal = !settings.randomDeal && !settings.isCalendarGame;
        settings.calendarData = isWinningDeal ? asset.Get(DealDifficulty::Ratings(settings.isOneCardSet),
                                                          DealDifficulty::Wanted())
                                              : asset.Get();
    }
    PlayerPrefAPI::Set();
    dealDeckText = settings.calendarData[0];
    auto deck = CalendarParser::DeckParse(settings.calendarData[0]);
    auto solution = CalendarParser::SolutionCommandsParse(settings.calendarData[1]);
    if (DebugGame::instance && engineDebug && DebugGame::instance->game2 == engineDebug.get()) {
        DebugGame::instance->StopTesting();
    }
    commandBuilder.reset();
    engineDebug.reset();
    tableBoard.reset();
    if (links.board) {
        solitaire = std::make_unique<SolitaireEngine::Solitaire>(std::move(deck), std::move(solution), *links.board);
    } else {
        solitaire = std::make_unique<SolitaireEngine::Solitaire>(std::move(deck), std::move(solution));
        tableBoard = std::make_unique<SolitaireEngine::TableBoard>(solitaire->GetData());
    }
    engineDebug = std::make_unique<SolitaireDebugGame>(*solitaire);
}

void StageManager::InitHUD() {
    hud = links.hud;
    hud->ResetStatusBars();
}

void StageManager::InitViewer() {
    const auto holders = solitaire->GetStackHolderId();
    viewer->Init(holders.NULL_CARD(), holders.DECK_STACK_HOLDER(), holders.FOUNDATION_STACK_HOLDER(),
                 holders.TABLEAU_STACK_HOLDER(), solitaire->GetStartingCards(), dealContract);
}

void StageManager::SetDeckImage() {
    links.view->SetDeckImage(GameSettings::Instance().isStandardSet || managerLogic->HasDeckTurn());
}

void StageManager::RestartDebugGame() {
    if (!DebugGame::instance) return;
    DebugGame::instance->StopTesting();
    if (links.boardDebug && engineDebug) DebugGame::instance->StartTesting(links.boardDebug, engineDebug.get());
}

void StageManager::ResetActivity() {
    executor.Reset();
    if (commandUpdater) commandUpdater->Reset();
    viewer->UnblinkAll();
    links.view->ResetView();
    isAutoCompleteRunning = false;
}

void StageManager::OnRestartGame() {
    if (!solitaire) return;
    ++dealNumber;
    // An auto-complete of the game being dealt again is over; taps follow the tap-to-move setting again.
    isAutoCompleteRunning = false;
    managerLogic->InitScoring();
    InitHUD();
    solitaire->Restart();
    viewer->Restart(solitaire->GetStartingCardsId(), [] {});
    // Dealing again cleared the count of turn-overs, so the stock picture may have to show one as possible again.
    SetDeckImage();
    RestartDebugGame();
}

void StageManager::GeneralRestartGame() {
    ResetActivity();
    OnRestartGame();
}

void StageManager::GeneralNewGame() {
    ResetActivity();
    hud->VisibleButtonComplete(false);
    OnNewGame();
}

void StageManager::GeneralBackToCalendar() {
    ResetActivity();
    GameSettings::Instance().isGameStarted = false;
    if (GameFlowDispatcher::instance) {
        GameFlowDispatcher::instance->FromManagerToCalendar();
    } else {
        links.popUps->ShowCalendar();
    }
}

void StageManager::OnBreakGameReturnToCalendarClose() {
    GameSettings& settings = GameSettings::Instance();
    links.popUps->Close();
    // The game stays on the table, counted once: it is booked as lost only when a day played from the calendar
    // replaces it (the next deal's scoring reset), and closing the calendar comes back to it with its moves, its
    // undo history and its clock as they were.
    settings.isGameWon = managerLogic->isGameWin;
    if (settings.isCumulativeVegasSet) managerLogic->SetVegas(managerLogic->score);
    if (commandUpdater) commandUpdater->Reset();
    viewer->UnblinkAll();
    links.view->ResetView();
    isAutoCompleteRunning = false;
    if (GameFlowDispatcher::instance) {
        GameFlowDispatcher::instance->FromManagerToCalendar();
    } else {
        links.popUps->ShowCalendar();
    }
}

void StageManager::ReturnFromCalendar() {
    if (hud) hud->VisibleLayout(true);
}

bool StageManager::HasLiveGame() const { return solitaire && !managerLogic->isGameWin; }

void StageManager::OnNewGamePressed() {
    links.sound->Up();
    GeneralNewGame();
}

void StageManager::OnRestartPressed() {
    CommandLinks::ContinueModeGame().ClearAllDataCard(false);
    GeneralRestartGame();
}

void StageManager::OnBackToMenuPressed() {
    GameSettings& settings = GameSettings::Instance();
    if (settings.isCalendarGame) {
        OnBreakGameReturnToCalendarClose();
        return;
    }
    ResetActivity();
    settings.isMenu = true;
}

void StageManager::OnDailyChallengePressed() { OnBreakGameReturnToCalendarClose(); }

void StageManager::OnOptionsPressed() {
    GameSettings::Instance().isMenu = false;
    links.popUps->ShowSettings();
}

void StageManager::OnStatisticPressed() { links.popUps->ShowStats(); }

void StageManager::AddStatusGame(int score, float timer, int move) {
    managerLogic->SetBeginMove(move);
    managerLogic->SetBeginTimer(timer);
    // The saved score already holds the cumulative total that the deal started from, so it replaces the
    // starting score instead of adding that total a second time.
    managerLogic->AddScore(score - managerLogic->score);
}

void StageManager::CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen) {
    if (!solitaire) return;
    CheckReplayable(id, near_id, parent_id, commandCase);
    if (!commandBuilder) {
        commandBuilder = std::make_unique<ManagerUtils::CommandBuilder>(*solitaire, *manager, *viewer, Board());
    }
    // The rules engine follows the replay, so that it ends on the rebuilt table and undo acts on both sides; the
    // board's cards are placed from the snapshot afterwards, and score and clock come from the saved status.
    isReplaying = true;
    if (commandCase == REPLAY_RECYCLE) {
        executor.Execute(commandBuilder->CreateTurnDeckCommand(), true);
    } else if (commandCase == REPLAY_DRAW) {
        executor.Execute(commandBuilder->CreateShiftDeckCommand(parent_id), true);
    } else if (commandCase == REPLAY_MOVE) {
        const int uncovered = EngineUncovered(id);
        executor.Execute(
            commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, near_id, parent_id, isOpen, true, uncovered),
            true);
    }
    isReplaying = false;
}

void StageManager::CheckReplayable(int id, int near_id, int parent_id, int commandCase) const {
    const auto refuse = [&](const std::string& why) {
        throw std::invalid_argument("step " + std::to_string(id) + ":" + std::to_string(near_id) + ":" +
                                    std::to_string(parent_id) + " can't be replayed: " + why);
    };
    // The rules on the engine's own table: the board's cards still wait for the snapshot.
    SolitaireEngine::Data table = solitaire->GetData();
    const SolitaireEngine::Logic rules(table);
    if (commandCase == REPLAY_RECYCLE) {
        if (!rules.IsDeckEmpty()) refuse("the stock still has cards");
        return;
    }
    if (commandCase == REPLAY_DRAW) {
        const int rest = rules.DeckRestCardsCount();
        if (rules.IsDeckEmpty() || rest <= 0) refuse("the stock is empty");
        if (parent_id >= 1 && parent_id <= DRAW_THREE && parent_id > rest) refuse("the stock has fewer cards");
        return;
    }
    if (commandCase != REPLAY_MOVE) refuse("no such step");
    const SolitaireEngine::TableBoard board(table);
    const auto card = board.FindObject(id);
    if (!card || card->isRoot) refuse("no such card");
    if (near_id == id) refuse("a card onto itself");
    if (!board.FindObject(near_id)) refuse("no such place");
    if (!rules.CanAttach(id, near_id)) refuse("the rules don't allow it");
}

int StageManager::EngineUncovered(int id) const {
    // The board's cards still wait for the snapshot, so the rules engine's own table says what a move uncovers.
    const SolitaireEngine::TableBoard table(solitaire->GetData());
    const auto card = table.FindObject(id);
    if (!card || card->isRoot) return SolitaireEngine::Data::NULL_CARD;
    const auto under = table.FindObject(card->parentId);
    if (!under || under->isRoot || under->isOpened) return SolitaireEngine::Data::NULL_CARD;
    return under->id;
}

// ---- The rules side of the commands ----

bool StageManager::IsLayingOutDeal() const {
    return !solitaire || dealPending || (links.view && links.view->IsDealing());
}

bool StageManager::IsLoading() const { return !isReplaying && !CommandLinks::ContinueModeGame().IsLoadSuccess(); }

void StageManager::Move(int idFrom, int idTo) {
    if (!IsLoading()) solitaire->Move(idFrom, idTo);
}

void StageManager::TurnCard(int id) {
    if (!IsLoading()) solitaire->TurnCard(id);
}

void StageManager::ShiftDeck() {
    if (!IsLoading()) solitaire->ShiftDeck();
}

void StageManager::UndoShiftDeck() {
    if (!IsLoading()) solitaire->UndoShiftDeck();
}

void StageManager::ReverseDeck(bool isOpenCard) {
    if (IsLoading()) return;
    if (isReplaying) {
        // The count of recycles was saved with the settings record and is already right.
        solitaire->ReverseDeck(isOpenCard);
        return;
    }
    GameSettings& settings = GameSettings::Instance();
    if (!isOpenCard) {
        links.sound->Down();
        ++settings.countDeckTurn;
    } else {
        links.sound->Up();
        --settings.countDeckTurn;
    }
    // With the recycle's step, in the frame's one save.
    PlayerPrefAPI::Write();
    SetDeckImage();
    solitaire->ReverseDeck(isOpenCard);
}

void StageManager::Score(int score) {
    if (!isReplaying) managerLogic->AddScore(score);
}

void StageManager::SetThronCardMove(int id, bool isMoved) { solitaire->SetThronCardMove(id, isMoved); }

void StageManager::SetCommunityCardMove(int id, bool isMoved) { solitaire->SetCommunityCardMove(id, isMoved); }

// ---- Player actions ----

const SolitaireEngine::IBoard& StageManager::Board() const {
    return links.board ? *links.board : *tableBoard;
}

bool StageManager::IsParentOpen(int parent_id) const {
    const auto parent = Board().FindObject(parent_id);
    return parent && !parent->isRoot && parent->isOpened;
}

void StageManager::PlayerMove(int id, int destination, int parent_id) {
    const bool isOpen = IsParentOpen(parent_id);
    CommandLinks::ContinueModeGame().AddDataStep(id, destination, parent_id, isOpen);
    links.view->SetSpeed(MovementSpeed::Move);
    executor.Execute(commandBuilder->CreateMoveCardAndTryOpenParentCommand(id, destination, parent_id, isOpen, true),
                     true);
    managerLogic->AddMoves();
}

void StageManager::OnClickCard(int id, int parent_id) {
    if (RefusesInput()) return;
    managerLogic->StartCountGame();
    if (!GameSettings::Instance().isAutoTapMoveSet && !isAutoCompleteRunning) return;
    if (solitaire->HasBetterPlace(id)) {
        PlayerMove(id, solitaire->GetBetterPlace(id), parent_id);
        return;
    }
    links.sound->MissCard();
    executor.Execute(std::make_unique<ShakeCardCommand>(*viewer, id), false);
}

void StageManager::OnDropCard(int id, int parent_id, const std::vector<int>& nearest_cards_id,
                              rt::GameObject* cardItem) {
    if (IsLayingOutDeal()) return;
    const auto dragged = Board().FindObject(id);
    // A won game is booked with its finished table: a card taken off it goes back.
    const bool blocked = IsGameOver() || (dragged && dragged->hasChildCard && cardItem &&
                                          cardItem->GetComponentInParent<CardHasChild>() != nullptr);
    if (!blocked) {
        managerLogic->StartCountGame();
        for (const int entry : nearest_cards_id) {
            if (entry == id || entry == parent_id || entry == SolitaireEngine::Data::NULL_CARD) {
                throw std::invalid_argument("Invalid near card!");
            }
            if (solitaire->CanAttach(id, entry)) {
                PlayerMove(id, entry, parent_id);
                return;
            }
        }
    }
    links.sound->MissCard();
    executor.Execute(std::make_unique<MoveCardCommand>(*viewer, id, parent_id, parent_id, true), false);
}

void StageManager::OnClickDeck() {
    if (RefusesInput()) return;
    links.sound->TouchCard();
    if (solitaire->IsDeckEmpty()) return;
    managerLogic->StartCountGame();
    links.view->SetSpeed(MovementSpeed::Deck);
    const bool isOneCardSet = GameSettings::Instance().isOneCardSet;
    const int times = isOneCardSet ? 1 : std::min(DRAW_THREE, solitaire->DeckRestCardsCount());
    auto command = isOneCardSet ? commandBuilder->CreateShiftDeckCommand() : commandBuilder->CreateShiftDeckCommand(times);
    CommandLinks::ContinueModeGame().AddDataStep(DRAW_STEP_ID, DRAW_STEP_ID, times, false);
    executor.Execute(std::move(command), true);
    managerLogic->AddMoves();
}

void StageManager::OnTurnDeck() {
    if (RefusesInput()) return;
    links.sound->TouchCard();
    if (!solitaire->IsDeckEmpty()) return;
    managerLogic->StartCountGame();
    if (!GameSettings::Instance().isStandardSet && !managerLogic->HasDeckTurn()) {
        links.sound->MissCard();
        return;
    }
    auto command = commandBuilder->CreateTurnDeckCommand();
    CommandLinks::ContinueModeGame().AddDataStep(RECYCLE_STEP_ID, RECYCLE_STEP_ID, RECYCLE_STEP_ID, false);
    executor.Execute(std::move(command), true);
    managerLogic->AddMoves();
}

void StageManager::OnClickAnywhere() {
    viewer->UnblinkAll();
    // A HUD button or the bare table: no game is started by it, and none booked as played.
    managerLogic->ResetIdleHint();
}

void StageManager::OnUndoPressed() {
    if (RefusesInput()) return;
    links.sound->Up();
    // The player takes the game back into their own hands.
    EndAutoComplete();
    if (!executor.HasCommands()) return;
    links.view->SetSpeed(MovementSpeed::Undo);
    executor.Unexecute();
    managerLogic->AddMoves();
}

// ---- Hints ----

std::vector<ContractCommand> StageManager::GetHints() {
    auto hints = solitaire->GetHints();
    if (!hints.empty()) return hints;
    if (solitaire->HasHintInDeck(GameSettings::Instance().isOneCardSet) && !solitaire->IsDeckEmpty()) {
        return {ContractCommand(ContractCommand::State::ShiftDeckOnece, solitaire->GetLastClosedCardInDeck())};
    }
    return {};
}

int StageManager::GetRandomHint() {
    SolitaireEngine::Utils utils;
    return utils.RandomElement(GetHints()).IdFrom();
}

void StageManager::OnHintsPressed() {
    if (RefusesInput()) return;
    managerLogic->ResetIdleHint();
    commandUpdater->Reset();
    std::vector<std::unique_ptr<ICommand>> list;
    for (const ContractCommand& hint : GetHints()) {
        if (hint.Action() == ContractCommand::State::ShiftDeckOnece) {
            viewer->BlinkCard(hint.IdFrom());
            managerLogic->isAllowBlinkHint = false;
            return;
        }
        list.push_back(std::make_unique<MoveHintCommand>(*viewer, hint.IdFrom(), hint.IdTo()));
    }
    links.view->SetSpeed(MovementSpeed::Hint);
    hud->setTrigger(false, [this] {
        commandUpdater->Reset();
        hud->HideTrigger();
    });
    commandUpdater->ExecuteList(std::move(list), nullptr, [this] { hud->HideTrigger(); });
}

// ---- Per-frame check, auto-complete, solution ----

void StageManager::runAter(std::function<void()> runnable, float seconds) {
    StartRoutine(RunAfter(std::move(runnable), seconds));
}

rt::Routine StageManager::RunAfter(std::function<void()> runnable, float seconds) {
    co_await rt::Wait::Seconds(seconds);
    if (runnable) runnable();
}

void StageManager::CheckFinihUpdate() {
    // While the cards are taken away or dealt, an empty or half-dealt table would pass for a finished one.
    if (IsLayingOutDeal()) return;
    if (managerLogic->isAllowAutoComplete && !isAutoCompleteRunning && IsRuleAprooveAutoComplete()) {
        managerLogic->isAllowAutoComplete = false;
        runAter([this, deal = dealNumber] { PopUpAutoComplete(deal); }, AUTO_COMPLETE_OFFER_DELAY);
    }
}

void StageManager::CheckWin() {
    // While the cards are taken away or dealt, an empty or half-dealt table would pass for a finished one.
    if (IsLayingOutDeal() || !managerLogic->isAllowFinish || managerLogic->isGameWin) return;
    if (!GameSettings::Instance().isGameStarted || !solitaire->IsComplete()) return;
    managerLogic->isAllowFinish = false;
    BookWin();
    runAter(
        [this, deal = dealNumber] {
            if (deal == dealNumber) OnGameCompleted();
        },
        GAME_COMPLETED_DELAY);
}

bool StageManager::IsRuleAprooveAutoComplete() const { return solitaire->IsCommunityHasAllOpenCard(); }

void StageManager::VisibleButtonComplete() {
    runAter(
        [this] {
            if (!IsRuleAprooveAutoComplete()) {
                hud->VisibleButtonComplete(false);
                managerLogic->isAllowAutoComplete = true;
            }
        },
        AUTO_COMPLETE_RECHECK_DELAY);
}

void StageManager::PopUpAutoComplete() { PopUpAutoComplete(dealNumber); }

void StageManager::PopUpAutoComplete(int deal) {
    if (deal != dealNumber) return;
    // Half a second has passed: the offer stands only for the table as it is now.
    if (!solitaire || IsLayingOutDeal() || isAutoCompleteRunning || !IsRuleAprooveAutoComplete()) {
        managerLogic->isAllowAutoComplete = true;
        return;
    }
    hud->VisibleButtonComplete(true);
}

void StageManager::AutoCompleteGame() {
    hud->VisibleButtonComplete(false);
    if (isAutoCompleteRunning) return;
    if (!solitaire || IsLayingOutDeal() || !IsRuleAprooveAutoComplete()) {
        // A stale offer: taps alone cannot finish this table.
        managerLogic->isAllowAutoComplete = true;
        return;
    }
    managerLogic->isAllowBlinkHint = false;
    viewer->UnblinkAll();
    links.view->SetSpeed(MovementSpeed::AutoComplete);
    isAutoCompleteRunning = true;
    links.view->AutoMoveCard([this, deal = dealNumber] {
        if (deal == dealNumber) EndAutoComplete();
    });
    hud->setTrigger(false, nullptr);
}

void StageManager::EndAutoComplete() {
    if (!isAutoCompleteRunning) return;
    isAutoCompleteRunning = false;
    links.view->StopAutoMove();
    hud->HideTrigger();
    // Should cards be left, the table may be offered again once it allows it.
    managerLogic->isAllowAutoComplete = true;
}

void StageManager::OnSolutionPressed() {
    if (RefusesInput()) return;
    links.sound->Up();
    viewer->UnblinkAll();
    if (!SolutionCanBePlayed()) return;
    StartRoutine(ShowSolution());
}

bool StageManager::SolutionCanBePlayed() {
    for (const ContractCommand& step : solitaire->GetSolution()) {
        for (const int id : {step.IdFrom(), step.IdTo()}) {
            if (id > 0 && !Board().FindObject(id)) {
                // Before the restart the playback starts with, so the game on the table is kept.
                rt::platform::Log::Write("SOLUTION NOT PLAYED: it names card " + std::to_string(id) +
                                         ", which is not in this deal");
                links.popUps->ShowDialog("SOLUTION", "This deal's solution names a card that is not in the deal.",
                                         {{"Ok", RESTART_BUTTON_COLOR, [this] { links.popUps->Close(); }}});
                return false;
            }
        }
    }
    return true;
}

rt::Routine StageManager::ShowSolution() {
    GeneralRestartGame();
    hud->SetSolutionLayout(true);
    co_await rt::Wait::Seconds(SOLUTION_START_DELAY);
    links.view->SetSpeed(MovementSpeed::Solution1x);
    auto list =
        commandBuilder->ConvertContractCommandToICommand(solitaire->GetSolution(), GameSettings::Instance().isOneCardSet);
    hud->setTrigger(false, nullptr);
    commandUpdater->ExecuteList(std::move(list), nullptr, [this] { PopUpExitSolution(); });
    managerLogic->isAllowAutoComplete = false;
    managerLogic->isAllowFinish = false;
}

void StageManager::OnExitSolution() {
    commandUpdater->Pause();
    PopUpExitSolution();
}

void StageManager::PopUpExitSolution() {
    links.popUps->ShowDialog("DONE", "Would you like to start a new game?",
                             {{"New Game", NEW_GAME_BUTTON_COLOR, [this] { OnSolutionNewGame(); }},
                              {"Restart", RESTART_BUTTON_COLOR, [this] { OnSolutionRestart(); }}});
}

void StageManager::OnSolutionNewGame() {
    CommandLinks::ContinueModeGame().ClearAllDataCard(true);
    links.popUps->Close();
    managerLogic->SetStopStatsAndSetting();
    GeneralNewGame();
}

void StageManager::OnSolutionRestart() {
    CommandLinks::ContinueModeGame().ClearAllDataCard(true);
    links.popUps->Close();
    GeneralRestartGame();
}

void StageManager::OnComplete80() {
    const bool isOneCardSet = GameSettings::Instance().isOneCardSet;
    const auto& solution = solitaire->GetSolution();
    const int total = static_cast<int>(commandBuilder->ConvertContractCommandToICommand(solution, isOneCardSet).size());
    // Each step is built just before it runs, so that its undo returns the card to where it lay then.
    int executed = 0;
    for (const ContractCommand& step : solution) {
        for (auto& command : commandBuilder->ConvertContractCommandToICommand({step}, isOneCardSet)) {
            if (executed >= total - COMPLETE80_LEFT_COMMANDS) return;
            executor.Execute(std::move(command), true);
            ++executed;
        }
    }
}

// ---- Game completion ----

void StageManager::BookWin() {
    managerLogic->isGameWin = true;
    const int seconds = static_cast<int>(managerLogic->timer);
    const auto type = static_cast<std::size_t>(managerLogic->GetSolitaireType());
    const int shortest = StatsSettings::Instance().shortestTime.at(type);
    isBestTime = seconds < shortest || shortest == 0;
    managerLogic->AddScoreTimeBonus();
    managerLogic->SetStopStatsAndSetting();
    managerLogic->SetStatsStreak();
    managerLogic->SetStatsScoreAndTime(managerLogic->score, seconds, managerLogic->moves);
    GameSettings& settings = GameSettings::Instance();
    if (settings.isCalendarGame) {
        CalendarIOManager().BookDayWon(settings.calendarGameDay, settings.calendarGameMonth, settings.calendarGameYear,
                                       CalendarIOManager::DAY_WON);
    }
    // The cumulative Vegas total lives in the settings record. Nothing here flushes the store: statistics, totals,
    // the won day and the finished match marked as booked go to disk in one save, so a kill books all or none.
    PlayerPrefAPI::Write();
    CommandLinks::ContinueModeGame().SaveWinInMatch();
}

void StageManager::ResumeWonGame() {
    managerLogic->isGameWin = true;
    managerLogic->isAllowFinish = false;
    managerLogic->isAllowAutoComplete = false;
    GameSettings::Instance().isGameWon = true;
    // The stored records already hold this game: it was a best time when it is the record now.
    const auto type = static_cast<std::size_t>(managerLogic->GetSolitaireType());
    isBestTime = static_cast<int>(managerLogic->timer) <= StatsSettings::Instance().shortestTime.at(type);
    hud->VisibleLayout(false);
    hud->SetSolutionLayout(false);
    // As the win pop-up does when it opens: the next start deals a new game.
    CommandLinks::ContinueModeGame().ClearAllDataCard(true);
    OnGameCompletedAction();
}

void StageManager::OnGameCompleted() {
    links.sound->Win();
    hud->VisibleLayout(false);
    hud->SetSolutionLayout(false);
    links.popUps->ShowWin([this] { OnCardDance(); });
}

void StageManager::OnCardDance() {
    if (!GameSettings::Instance().isCongratsScreenSet) {
        OnGameCompletedAction();
        return;
    }
    links.sound->Claps();
    links.view->ShowDance([this] { OnGameCompletedAction(); });
}

void StageManager::OnGameCompletedAction() {
    links.popUps->ShowGameResult(GameSettings::Instance().isCalendarGame, managerLogic->isGameWin);
}

void StageManager::OnNoUsefulHintsPressed() {
    managerLogic->isGameWin = false;
    managerLogic->SetStopStatsAndSetting();
    hud->SetSolutionLayout(false);
    OnGameCompletedAction();
}

// ---- Plain operations ----

void StageManager::OnReturnContinue() { links.popUps->Close(); }

void StageManager::OnStageCancel() { links.popUps->Close(); }

void StageManager::OnManual() { links.popUps->Close(); }

void StageManager::OnReturnSolution() {
    links.popUps->Close();
    if (!SolutionCanBePlayed()) return;
    StartRoutine(ShowSolution());
}

void StageManager::OnReturnRetry() {
    links.popUps->Close();
    GeneralRestartGame();
}

void StageManager::OnReturnReplay() {
    links.popUps->Close();
    GeneralRestartGame();
}
