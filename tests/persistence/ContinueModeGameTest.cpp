/*
 * Checks how a match in progress is written to the preference store and brought back: the pile
 * snapshot, the list of steps and the status. A recording board and stage take the place of the
 * game, so a save gets its piles from the test and a resume leaves readable lists of placements,
 * commands and HUD updates. The tests advance frames and seconds by hand to look at the state on
 * both sides of a delay. Saved records are compared as exact JSON text, so a renamed or reordered
 * field fails here.
 */
#include "persistence/ContinueModeGame.h"

#include "persistence/CalendarInMatch.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "tests/persistence/PersistenceFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A board whose piles are given by the test; it writes down the placements of a rebuild.
class RecordingBoard : public IContinueModeBoard {
public:
    // Called back by the record during a save. Clearing first makes a repeated save replace the
    // thirteen piles instead of adding thirteen more.
    void SaveAllCardInMatch() override {
        record->ClearDataGroup();
        for (const auto& group : piles)
            record->AddDataGroup(group);
    }
    // onId is the pile's id for the bottom card and the id of the card beneath for the others, as
    // in "place 7 on -105 down" and then "place 13 on 7 up".
    void PlaceCard(int id, int onId, bool isOpen) override {
        calls.push_back("place " + std::to_string(id) + " on " + std::to_string(onId) +
                        (isOpen ? " up" : " down"));
    }
    void TidyDeck() override { calls.push_back("tidy"); }
    void ShowModeLabel() override { calls.push_back("label"); }

    // Set by the fixture after the component exists, because the component needs the board to be
    // created and the board needs the component to save.
    ContinueModeGame* record = nullptr;
    std::vector<DataCardResumeGroup> piles;
    std::vector<std::string> calls;
};

// Commands, status and HUD updates share one list, so a test can check their order relative to
// each other.
class RecordingStage : public IContinueModeStage {
public:
    void CreateCommand(int id, int near_id, int parent_id, int commandCase, bool isOpen) override {
        calls.push_back("command " + std::to_string(id) + " " + std::to_string(near_id) + " " +
                        std::to_string(parent_id) + " case " + std::to_string(commandCase) +
                        (isOpen ? " open" : ""));
    }
    void AddStatusGame(int score, float timer, int move) override {
        // The cast drops the fraction and keeps the text short: 42.0 is written as "42", where
        // to_string on the float would give "42.000000".
        calls.push_back("status " + std::to_string(score) + " " + std::to_string(static_cast<int>(timer)) +
                        " " + std::to_string(move));
    }
    void ResumeStartedGame() override { calls.push_back("started"); }
    void ResumeWonGame() override { calls.push_back("won"); }
    // Hands out whatever the test last put into now. The read is not recorded, so it leaves no
    // entry among the calls being compared.
    StatusInMatch CurrentStatus() const override { return now; }
    void SetMove(int move) override { calls.push_back("hud move " + std::to_string(move)); }
    void SetTime(int time) override { calls.push_back("hud time " + std::to_string(time)); }
    void CheckReview() override { calls.push_back("review"); }
    void OnGameStarted() override { calls.push_back("game started"); }
    // Agrees whatever the piles are, so the resumes tested here are those where the engine and the
    // rebuilt table match.
    bool EngineMatches(const std::vector<DataCardResumeGroup>&) const override { return true; }
    void DealNewGame() override { calls.push_back("new deal"); }

    std::vector<std::string> calls;
    StatusInMatch now;
};

// Snapshot cards carry zero for bestPlaceId and parentID; the pile and the position in it say
// where the card lies.
DataCardResume Card(int id, bool isOpen) {
    return DataCardResume{id, 0, 0, isOpen};
}

// The thirteen piles of a small table: a King and a face-down card on the first column, an Ace on the first
// foundation, two cards in the stock and one on the waste; every other pile empty.
std::vector<DataCardResumeGroup> KnownTable() {
    // The order matters, because the snapshot text lists the piles in the order they are added:
    // columns -105 to -111 at indexes 0 to 6, foundations -101 to -104 at 7 to 10, then stock -100
    // and waste -300.
    std::vector<DataCardResumeGroup> piles;
    for (int column = 0; column < 7; ++column)
        piles.push_back({-105 - column, {}});
    for (int foundation = 0; foundation < 4; ++foundation)
        piles.push_back({-101 - foundation, {}});
    piles.push_back({-100, {Card(20, false), Card(21, false)}});
    piles.push_back({-300, {Card(30, true)}});
    // Cards run from bottom to top, so 7 lies face down under the open 13. Index 7 is foundation
    // -101, since seven columns come before it.
    piles[0].dataCardResumes = {Card(7, false), Card(13, true)};
    piles[7].dataCardResumes = {Card(1, true)};
    return piles;
}

// The exact text of KnownTable, used both as the expected result of a save and as the stored match
// to resume. A change to one has to be made in the other too.
const char* KNOWN_TABLE_TEXT =
    R"({"private_ad":[{"id":-105,"dataCardResumes":[{"id":7,"bestPlaceId":0,"parentID":0,"isOpen":false},)"
    R"({"id":13,"bestPlaceId":0,"parentID":0,"isOpen":true}]},{"id":-106,"dataCardResumes":[]},)"
    R"({"id":-107,"dataCardResumes":[]},{"id":-108,"dataCardResumes":[]},{"id":-109,"dataCardResumes":[]},)"
    R"({"id":-110,"dataCardResumes":[]},{"id":-111,"dataCardResumes":[]},)"
    R"({"id":-101,"dataCardResumes":[{"id":1,"bestPlaceId":0,"parentID":0,"isOpen":true}]},)"
    R"({"id":-102,"dataCardResumes":[]},{"id":-103,"dataCardResumes":[]},{"id":-104,"dataCardResumes":[]},)"
    R"({"id":-100,"dataCardResumes":[{"id":20,"bestPlaceId":0,"parentID":0,"isOpen":false},)"
    R"({"id":21,"bestPlaceId":0,"parentID":0,"isOpen":false}]},)"
    R"({"id":-300,"dataCardResumes":[{"id":30,"bestPlaceId":0,"parentID":0,"isOpen":true}]}]})";

class ContinueModeGameTest : public PersistenceFixture {
protected:
    // The record and the board refer to each other: a save goes from the record to the board,
    // which adds its piles back into the record.
    void SetUp() override {
        PersistenceFixture::SetUp();
        record = rt::GameObject::Create("ContinueModeGame")->AddComponent<ContinueModeGame>(board, stage);
        board.record = record;
        board.piles = KnownTable();
    }

    // These read the store's current values, which may not have been committed yet; Committed()
    // shows what has reached the disk.
    std::string Steps() { return Store().GetString(PlayerPrefAPI::KEY_CLICK_CARD); }
    std::string Snapshot() { return Store().GetString(PlayerPrefAPI::KEY_DATA_IN_MATCH); }
    std::string Status() { return Store().GetString(PlayerPrefAPI::KEY_STATUS_IN_MATCH); }

    // One step of each kind, as the stage manager records them.
    void RecordThreeKinds() {
        // The first step moves card 13 from card 7 to pile -106. The other two carry their marker
        // as both id and bestPlaceId, which is how CommandCase tells them from moves.
        record->AddDataStep(13, -106, 7, false);
        record->AddDataStep(ContinueModeGame::DRAW_STEP_ID, ContinueModeGame::DRAW_STEP_ID, 3, false);
        record->AddDataStep(ContinueModeGame::RECYCLE_STEP_ID, ContinueModeGame::RECYCLE_STEP_ID, 0, false);
    }

    // A saved match in the store, as a previous run left it.
    void StoreMatch(const std::string& steps) {
        // Has to run before the first frame is stepped, because the component picks up the saved
        // match there. The status has no started or win flag, the shape an older save has.
        Store().SetString(PlayerPrefAPI::KEY_DATA_IN_MATCH, KNOWN_TABLE_TEXT);
        Store().SetString(PlayerPrefAPI::KEY_CLICK_CARD, steps);
        Store().SetString(PlayerPrefAPI::KEY_STATUS_IN_MATCH, R"({"score":15,"timer":42,"move":3})");
    }

    rt::Engine engine{std::make_unique<rt::HeadlessBackend>()};
    RecordingBoard board;
    RecordingStage stage;
    ContinueModeGame* record = nullptr;
};

// A draw or recycle needs its marker in both fields. The parent is 2 in each case, so a recycle is
// recognised even when its parent is not 0.
TEST_F(ContinueModeGameTest, StepKindsAreClassifiedAsRecycleDrawOrMove) {
    struct Case {
        int id, bestPlaceId;
        int expected;
    };
    const Case cases[] = {
        {0, 0, ContinueModeGame::CASE_RECYCLE},
        {-99, -99, ContinueModeGame::CASE_DRAW},
        {13, -106, ContinueModeGame::CASE_MOVE},
        // Card 0 moved somewhere is a move, and half a draw marker is no draw.
        {0, -105, ContinueModeGame::CASE_MOVE},
        {-99, 5, ContinueModeGame::CASE_MOVE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContinueModeGame::CommandCase(DataCardResume{c.id, c.bestPlaceId, 2, false}), c.expected)
            << c.id << "/" << c.bestPlaceId;
    }
}

TEST_F(ContinueModeGameTest, SavedSnapshotStepsAndStatusAreExactTextsCommittedToDisk) {
    RecordThreeKinds();
    // Every card of an action saves; the frame's saves reach the disk together when the frame ends.
    const int commits = Committed().CommitCount();
    // Three saves in one frame stand for an action that settles three cards. The commit count must
    // not move until the frame ends, and then by one for snapshot, steps and status together.
    for (int card = 0; card < 3; ++card) {
        record->SaveDataCardInMatch(false);
        record->SaveTimeAndMove(3, 42, 15);
    }
    EXPECT_EQ(Committed().CommitCount(), commits);
    engine.StepFrames(1);
    EXPECT_FALSE(Store().HasUnsavedChanges());
    EXPECT_EQ(Committed().CommitCount() - commits, 1);

    EXPECT_EQ(Snapshot(), KNOWN_TABLE_TEXT);
    EXPECT_EQ(Steps(),
              R"({"id":0,"dataCardResumes":[{"id":13,"bestPlaceId":-106,"parentID":7,"isOpen":false},)"
              R"({"id":-99,"bestPlaceId":-99,"parentID":3,"isOpen":false},)"
              R"({"id":0,"bestPlaceId":0,"parentID":0,"isOpen":false}]})");
    // SaveTimeAndMove takes move, time, score, while the record stores score first: (3, 42, 15)
    // becomes score 15, timer 42, move 3.
    EXPECT_EQ(Status(), R"({"score":15,"timer":42,"move":3,"isGameStarted":true,"isWinBooked":false})");
    EXPECT_EQ(Committed().Committed().count(PlayerPrefAPI::KEY_DATA_IN_MATCH), 1u);
}

// The first undo removes the recycle and leaves the move and the draw. The loop then undoes three
// times with two steps left, so its last call meets an empty list and must change nothing.
TEST_F(ContinueModeGameTest, UndoTrimsTheLastStepAndStopsAtAnEmptyList) {
    RecordThreeKinds();
    record->UndoCardInMatch();
    ASSERT_EQ(record->dataUserClickCard.dataCardResumes.size(), 2u);
    EXPECT_EQ(record->dataUserClickCard.dataCardResumes.back().id, ContinueModeGame::DRAW_STEP_ID);
    for (int i = 0; i < 3; ++i)
        record->UndoCardInMatch();
    EXPECT_TRUE(record->dataUserClickCard.dataCardResumes.empty());
    record->SaveDataCardInMatch(false);
    EXPECT_EQ(Steps(), R"({"id":0,"dataCardResumes":[]})");
}

TEST_F(ContinueModeGameTest, ForgettingTheMatchKeepsOrDropsTheDeal) {
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset);
        // Set again in each pass, because the pass with reset empties the deal. The calendar flag
        // makes the save write the CalendarInMatch key whose removal is checked below.
        settings->calendarData = {"1:1:0:1", "1:1:-101"};
        settings->isCalendarGame = true;
        RecordThreeKinds();
        record->SaveDataCardInMatch(false);
        record->SaveTimeAndMove(3, 42, 15);
        ASSERT_TRUE(Store().HasKey(CalendarInMatch::KEY));

        const int commits = Committed().CommitCount();
        record->ClearAllDataCard(reset);
        // The settings record when the deal goes, then status, steps and snapshot in one transaction.
        EXPECT_EQ(Committed().CommitCount() - commits, reset ? 2 : 1);
        EXPECT_EQ(Snapshot(), "");
        EXPECT_EQ(Steps(), R"({"id":0,"dataCardResumes":[]})");
        EXPECT_EQ(Status(), R"({"score":0,"timer":0,"move":0,"isGameStarted":false,"isWinBooked":false})");
        EXPECT_FALSE(Store().HasKey(CalendarInMatch::KEY));
        EXPECT_FALSE(Store().HasUnsavedChanges());
        // Forgetting the match leaves the record loaded straight away, with no frame stepped in
        // between.
        EXPECT_TRUE(record->IsLoadSuccess());
        EXPECT_FALSE(record->HasDataInMatch());
        EXPECT_TRUE(record->dataInMatch.empty());
        const std::string deal = reset ? "" : "1:1:0:1";
        EXPECT_EQ(settings->calendarData[0], deal);
        // The settings are written just when the deal is dropped. Deleting the key afterwards lets
        // the second pass show that keeping the deal does not write them.
        EXPECT_EQ(Store().HasKey(PlayerPrefAPI::KEY_SETTING), reset);
        Store().DeleteKey(PlayerPrefAPI::KEY_SETTING);
    }
}

TEST_F(ContinueModeGameTest, WithoutASnapshotANewGameBeginsAfterTwoSeconds) {
    // Steps without a snapshot are left over from a dealt game that was never touched.
    Store().SetString(PlayerPrefAPI::KEY_CLICK_CARD,
                      R"({"id":0,"dataCardResumes":[{"id":5,"bestPlaceId":6}]})");
    engine.StepFrames(2);
    EXPECT_FALSE(record->HasDataInMatch());
    EXPECT_FALSE(record->IsLoadSuccess());
    // The two waits lie on either side of the two-second delay: 1.9 seconds is too early, and 0.2
    // more passes it.
    engine.StepSeconds(1.9);
    EXPECT_FALSE(record->IsLoadSuccess());
    engine.StepSeconds(0.2);
    EXPECT_TRUE(record->IsLoadSuccess());
    EXPECT_EQ(stage.calls, std::vector<std::string>{"game started"});
    // The leftover step is thrown away, so it cannot become part of the new game's history.
    EXPECT_TRUE(record->dataUserClickCard.dataCardResumes.empty());
}

TEST_F(ContinueModeGameTest, ASavedMatchIsReplayedPlacedAndContinued) {
    StoreMatch(R"({"id":0,"dataCardResumes":[{"id":13,"bestPlaceId":-106,"parentID":7,"isOpen":false},)"
               R"({"id":-99,"bestPlaceId":-99,"parentID":2,"isOpen":false},)"
               R"({"id":0,"bestPlaceId":0,"parentID":0,"isOpen":false}]})");
    engine.StepFrames(1);
    EXPECT_TRUE(record->HasDataInMatch());
    EXPECT_FALSE(record->IsLoadSuccess());
    EXPECT_EQ(record->dataInMatch.size(), 13u);

    // The rebuild waits for this call, which comes after the frame that read the match. Nothing
    // has happened 0.05 seconds later; by 0.15 the steps are replayed and the cards placed.
    record->LoadContinueMatch();
    engine.StepSeconds(0.05);
    EXPECT_TRUE(stage.calls.empty());
    engine.StepSeconds(0.1);
    // The trailing number is the kind of step: 0 for the move, 1 for the draw and 2 for the
    // recycle. Steps are replayed in the order they were recorded.
    EXPECT_EQ(stage.calls, (std::vector<std::string>{"command 13 -106 7 case 0", "command -99 -99 2 case 1",
                                                     "command 0 0 0 case 2"}));
    // Piles are placed in snapshot order, bottom card first, because a card is put on the one
    // below it. Empty piles give no entry, and tidying and the label follow the last card.
    EXPECT_EQ(board.calls, (std::vector<std::string>{"place 7 on -105 down", "place 13 on 7 up",
                                                     "place 1 on -101 up", "place 20 on -100 down",
                                                     "place 21 on 20 down", "place 30 on -300 up", "tidy", "label"}));
    EXPECT_FALSE(record->IsLoadSuccess());
    engine.StepSeconds(1.0);
    EXPECT_TRUE(record->IsLoadSuccess());
    // Skips the three replayed commands. Numbers and the started state arrive after the settling
    // time, and "started" comes last, when the status is already in place.
    EXPECT_EQ(std::vector<std::string>(stage.calls.begin() + 3, stage.calls.end()),
              (std::vector<std::string>{"review", "hud move 3", "hud time 42", "status 15 42 3", "started"}));
    // The rebuilt match keeps its steps, so undo and the next save go on from them.
    EXPECT_EQ(record->dataUserClickCard.dataCardResumes.size(), 3u);
}

// Between settled cards the player still sees moves, score and clock change (a draw counted after its card
// landed, the time penalty, the clock): each reaches the disk, the clock at least every few seconds.
TEST_F(ContinueModeGameTest, TheStatusOfASavedMatchReachesTheDiskWhenThePlayerCanSeeItChange) {
    // Reads the committed values and not the store, so a status that was set but not yet written
    // still shows its old text here. A missing key gives an empty text.
    const auto committedStatus = [this] {
        const auto& disk = Committed().Committed();
        const auto found = disk.find(PlayerPrefAPI::KEY_STATUS_IN_MATCH);
        return found == disk.end() ? std::string() : std::get<std::string>(found->second);
    };
    engine.StepSeconds(ContinueModeGame::NEW_GAME_DELAY + 0.1);
    ASSERT_TRUE(record->IsLoadSuccess());
    // Nothing is written for a game that has no saved match.
    stage.now = {0, 4, 0, true};
    engine.StepFrames(1);
    EXPECT_EQ(committedStatus(), "");

    // The snapshot makes this a saved match, and from here on a visible change is written. The
    // status saved has move 1; the stage then reports move 2 with the same score and time, and one
    // frame is enough to commit it.
    record->SaveDataCardInMatch(false);
    record->SaveTimeAndMove(1, 4, 5);
    stage.now = {5, 4, 2, true};
    engine.StepFrames(1);
    EXPECT_EQ(committedStatus(), R"({"score":5,"timer":4,"move":2,"isGameStarted":true,"isWinBooked":false})");
    // The expected texts put the interval at 5 seconds: with 4 on disk, a clock of 8 is not
    // written and a clock of 9 is.
    stage.now.timer = 4 + ContinueModeGame::CLOCK_SAVE_SECONDS - 1;
    engine.StepFrames(1);
    EXPECT_EQ(committedStatus(), R"({"score":5,"timer":4,"move":2,"isGameStarted":true,"isWinBooked":false})");
    stage.now.timer = 4 + ContinueModeGame::CLOCK_SAVE_SECONDS;
    engine.StepFrames(1);
    EXPECT_EQ(committedStatus(), R"({"score":5,"timer":9,"move":2,"isGameStarted":true,"isWinBooked":false})");
    // A changed score is written in the next frame although the clock has not moved since the last
    // write.
    stage.now.score = 3;
    engine.StepFrames(1);
    EXPECT_EQ(committedStatus(), R"({"score":3,"timer":9,"move":2,"isGameStarted":true,"isWinBooked":false})");
    // Going to the background writes the clock at once.
    stage.now.timer = 11;
    // The clock is 2 seconds past the last write, too little for the periodic save, so the new
    // value on disk comes from the pause itself. No frame is stepped.
    record->OnApplicationPause(true);
    EXPECT_EQ(committedStatus(), R"({"score":3,"timer":11,"move":2,"isGameStarted":true,"isWinBooked":false})");

    // With the match forgotten, the stage's later numbers must not reach the disk, or they would
    // overwrite the cleared status.
    record->ClearAllDataCard(false);
    stage.now = {9, 20, 9, true};
    engine.StepFrames(1);
    EXPECT_EQ(committedStatus(), R"({"score":0,"timer":0,"move":0,"isGameStarted":false,"isWinBooked":false})");
}

// A match saved before its status carried the started flag was saved after its first touch: it resumes as
// started. One saved as not started resumes as not started; one whose win is booked resumes as that won game.
TEST_F(ContinueModeGameTest, AResumedMatchGoesOnAsTheGameItWas) {
    struct Case {
        const char* status;
        // The stage call expected last; an empty text means that neither "started" nor "won" is
        // called and the status update is the last one.
        const char* resumed;
    };
    for (const Case& c : {Case{R"({"score":15,"timer":42,"move":3})", "started"},
                          Case{R"({"score":15,"timer":42,"move":3,"isGameStarted":false})", ""},
                          Case{R"({"score":15,"timer":42,"move":3,"isGameStarted":true,"isWinBooked":true})", "won"}}) {
        SCOPED_TRACE(c.status);
        StoreMatch(R"({"id":0,"dataCardResumes":[]})");
        Store().SetString(PlayerPrefAPI::KEY_STATUS_IN_MATCH, c.status);
        // A new component is needed per case, because the saved match is read in a component's
        // first frame. It is destroyed at the end of the pass so that it does not run on into the
        // next case.
        auto* again = rt::GameObject::Create("Again")->AddComponent<ContinueModeGame>(board, stage);
        stage.calls.clear();
        engine.StepFrames(1);
        again->LoadContinueMatch();
        // Waits out both stages of the rebuild, with 0.1 seconds to spare.
        engine.StepSeconds(ContinueModeGame::REBUILD_DELAY + ContinueModeGame::REBUILD_SETTLE + 0.1);
        ASSERT_TRUE(again->IsLoadSuccess());
        ASSERT_FALSE(stage.calls.empty());
        EXPECT_EQ(stage.calls.back(), *c.resumed != '\0' ? c.resumed : "status 15 42 3");
        rt::GameObject::DestroyImmediate(again->gameObject);
    }
}

// A garbled status costs only the numbers: the match is rebuilt and goes on from zero.
TEST_F(ContinueModeGameTest, AnUnreadableStatusLeavesTheMatch) {
    // The steps and snapshot are valid here; the status has a text for its score and lacks the
    // closing brace. The resume must report "status 0 0 0", without keeping the timer of 4, and
    // leave the snapshot unchanged.
    StoreMatch(R"({"id":0,"dataCardResumes":[]})");
    Store().SetString(PlayerPrefAPI::KEY_STATUS_IN_MATCH, R"({"score":"lots","timer":4)");
    engine.StepFrames(1);
    ASSERT_TRUE(record->HasDataInMatch());
    record->LoadContinueMatch();
    engine.StepSeconds(ContinueModeGame::REBUILD_DELAY + ContinueModeGame::REBUILD_SETTLE + 0.1);
    EXPECT_TRUE(record->IsLoadSuccess());
    EXPECT_EQ(Snapshot(), KNOWN_TABLE_TEXT);
    EXPECT_NE(std::find(stage.calls.begin(), stage.calls.end(), "status 0 0 0"), stage.calls.end());
}

// Here the step list is cut off while the snapshot is still valid. Steps and snapshot count as one
// match, so both are given up, and the stored deal is cleared as well so that it is not dealt
// again. After that the usual two-second wait for a new game applies.
TEST_F(ContinueModeGameTest, AnUnreadableSavedMatchGivesANewDeal) {
    settings->calendarData = {"1:1:0:1", "1:1:-101"};
    StoreMatch(R"({"id":0,"dataCardResumes":[)");
    engine.StepFrames(1);
    EXPECT_FALSE(record->HasDataInMatch());
    EXPECT_EQ(Snapshot(), "");
    EXPECT_EQ(settings->calendarData[0], "");
    engine.StepSeconds(2.1);
    EXPECT_TRUE(record->IsLoadSuccess());
}

} // namespace
