#include "commands/CommandListUpdater.h"

#include "runtime/Time.h"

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

void CommandListUpdater::Update() {
    if (rt::Time::FrameCount() % FRAMES_PER_COMMAND == 0) UpdateCommandExecute();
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
    onCommandExecuted = nullptr;
    onCommandsListExecuted = nullptr;
}
