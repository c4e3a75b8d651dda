/*
 * Commands that write to a shared log are run and undone through a pair, an undo stack and a
 * forward-only list, and the log then shows the exact order of calls. Each command gets a
 * reference to the fixture's log, so entries from nested or separate commands land in one
 * sequence. The fixture also links a counting record for the length of each test, which shows how
 * many undos were reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandExecutor.h"
#include "commands/CommandLinks.h"
#include "commands/CommandListExecutor.h"
#include "commands/CommandsPair.h"

namespace {

// Writes "+name" when executed and "-name" when undone.
class TraceCommand : public ICommand {
public:
    TraceCommand(std::vector<std::string>& traceLog, std::string commandName)
        : log(traceLog), name(std::move(commandName)) {}
    void execute() override { log.push_back("+" + name); }
    void unexecute() override { log.push_back("-" + name); }

private:
    std::vector<std::string>& log;
    std::string name;
};

class CountingRecord : public IContinueModeGame {
public:
    bool IsLoadSuccess() const override { return true; }
    void AddDataStep(int, int, int, bool) override {}
    // The one override that leaves a trace, so `undone` moves only when an undo is reported.
    void UndoCardInMatch() override { ++undone; }
    void ClearAllDataCard(bool) override {}
    int undone = 0;
};

class CommandExecutionTest : public ::testing::Test {
protected:
    // The link holds the address of a fixture member, so TearDown must clear it before that member
    // is destroyed.
    void SetUp() override { CommandLinks::SetContinueModeGame(&record); }
    void TearDown() override { CommandLinks::SetContinueModeGame(nullptr); }

    std::unique_ptr<ICommand> Trace(const std::string& name) { return std::make_unique<TraceCommand>(log, name); }
    std::unique_ptr<ICommand> Pair(std::unique_ptr<ICommand> a, std::unique_ptr<ICommand> b) {
        return std::make_unique<CommandsPair>(std::move(a), std::move(b));
    }

    std::vector<std::string> log;
    CountingRecord record;
};

TEST_F(CommandExecutionTest, NestedPairsUndoInExactReverse) {
    // Undo has to reverse both levels: the pair of C and D goes back first, and D before C inside
    // it.
    auto tree = Pair(Pair(Trace("A"), Trace("B")), Pair(Trace("C"), Trace("D")));
    tree->execute();
    tree->unexecute();
    EXPECT_EQ(log, (std::vector<std::string>{"+A", "+B", "+C", "+D", "-D", "-C", "-B", "-A"}));

    log.clear();
    // A pair may lack its second command; `executed` still follows the first one through run and
    // undo.
    CommandsPair single(Trace("A"), nullptr);
    single.execute();
    EXPECT_TRUE(single.executed);
    single.unexecute();
    EXPECT_FALSE(single.executed);
    EXPECT_EQ(log, (std::vector<std::string>{"+A", "-A"}));
}

TEST_F(CommandExecutionTest, UndoIsLastInFirstOutAndSkipsCommandsNotKept) {
    CommandExecutor executor;
    executor.Execute(Trace("1"), true);
    executor.Execute(Trace("2"), true);
    // With false the command runs but is not kept, hence "+shake" in the log with no "-shake".
    executor.Execute(Trace("shake"), false);
    executor.Execute(Trace("3"), true);
    while (executor.HasCommands()) executor.Unexecute();
    EXPECT_EQ(log, (std::vector<std::string>{"+1", "+2", "+shake", "+3", "-3", "-2", "-1"}));
    EXPECT_EQ(record.undone, 3);

    // The inner catch checks the message and rethrows, so that the outer macro can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                executor.Unexecute();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "no commands found");
                throw;
            }
        },
        std::logic_error);
    // The refused undo was not reported to the record.
    EXPECT_EQ(record.undone, 3);

    executor.Execute(Trace("4"), true);
    executor.Reset();
    EXPECT_FALSE(executor.HasCommands());
    // Reset forgets the kept command without undoing it, otherwise the last entry would be "-4".
    EXPECT_EQ(log.back(), "+4");
}

TEST_F(CommandExecutionTest, ListExecutorRunsInOrderAndRefusesPastTheEnd) {
    CommandListExecutor list;
    list.Add(Trace("1"));
    list.Add(Trace("2"));
    while (list.HasNext()) list.ExecuteNext();
    EXPECT_EQ(log, (std::vector<std::string>{"+1", "+2"}));
    try {
        list.ExecuteNext();
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "no next command");
    }
    // A refused call leaves the position just past the last command.
    EXPECT_EQ(list.iterator, 2);
    list.Reset();
    // With the position back at 0, this can only be false if the commands were dropped too.
    EXPECT_FALSE(list.HasNext());
    EXPECT_EQ(list.iterator, 0);
}

} // namespace
