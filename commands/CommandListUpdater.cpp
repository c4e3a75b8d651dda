#include "commands/CommandListUpdater.h"

#include "runtime/Time.h"

#include <algorithm>

CommandListUpdater* CommandListUpdater::instanse = nullptr;

CommandListUpdater::CommandListUpdater() { instanse = this; }

CommandListUpdater::~CommandListUpdater() {
    if (instanse == this) instanse = nullptr;
}

void CommandListUpdater::ExecuteList(std::vector<std::unique_ptr<ICommand>> listToExecute,
                                     Callback commandExecuted, Callback listExecuted) {
    onCommandExecuted = std::move(commandExecuted);
    onCommandsListExecuted = std::move(listExecuted);
    for (auto& command : listToExecute) executor.Add(std::move(command));
    pause = false;
}

void CommandListUpdater::SetPace(int commandsPerTenFrames) {
    pace = std::clamp(commandsPerTenFrames, 1, FRAMES_PER_COMMAND);
}

void CommandListUpdater::Update() {
    const auto frame = static_cast<long long>(rt::Time::FrameCount());
    // Frame f starts a command when the count of commands due, f * pace / 10, has just gone up: every tenth
    // frame at the normal pace, every fifth at two, three times in each ten frames at three.
    const bool due = pace == 1 ? frame % FRAMES_PER_COMMAND == 0
                               : frame * pace / FRAMES_PER_COMMAND != (frame - 1) * pace / FRAMES_PER_COMMAND;
    if (due) UpdateCommandExecute();
}

void CommandListUpdater::UpdateCommandExecute() {
    if (pause) return;
    if (executor.HasNext()) {
        showNext();
        is_hints_anim = true;
    } else if (is_hints_anim) {
        is_hints_anim = false;
        // The callback may start the next list; it must not be the one it replaces while running.
        if (Callback done = onCommandsListExecuted) done();
    }
}

void CommandListUpdater::showNext() {
    executor.ExecuteNext();
    if (Callback executed = onCommandExecuted) executed();
}

void CommandListUpdater::stop() {
    is_hints_anim = false;
    if (Callback done = onCommandsListExecuted) done();
}

void CommandListUpdater::Reset() {
    executor.Reset();
    pace = 1;
    onCommandExecuted = nullptr;
    onCommandsListExecuted = nullptr;
}
