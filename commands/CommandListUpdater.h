#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "commands/CommandListExecutor.h"
#include "runtime/Component.h"

// Plays a list of commands from the frame loop, one on every frame whose number is a multiple of ten, and says
// when the list has run out. Hint flights and the solution playback run on it. One per game scene.
class CommandListUpdater : public rt::Component {
public:
    static constexpr int FRAMES_PER_COMMAND = 10;
    using Callback = std::function<void()>;

    CommandListUpdater();
    ~CommandListUpdater() override;

    // Appends the commands behind any still waiting, replaces both callbacks (either may be empty) and clears
    // pause.
    void ExecuteList(std::vector<std::unique_ptr<ICommand>> listToExecute, Callback onCommandExecuted,
                     Callback onListExecuted);
    void UpdateCommandExecute();
    void showNext();
    void Pause() { pause = true; }
    void Continue() { pause = false; }
    // Plays `commandsPerTenFrames` commands in each ten frames (1 at normal speed, 2 and 3 for the faster
    // playbacks), evenly spread.
    void SetPace(int commandsPerTenFrames);
    int Pace() const { return pace; }
    // Ends the list as if it had run out; the waiting commands stay.
    void stop();
    // Forgets the list and both callbacks and goes back to the normal pace; pause and is_hints_anim keep their
    // values.
    void Reset();

    void Update() override;

    static CommandListUpdater* instanse;

    CommandListExecutor executor;
    Callback onCommandExecuted;
    Callback onCommandsListExecuted;
    bool pause = false;
    bool is_hints_anim = false;

private:
    int pace = 1;
};
