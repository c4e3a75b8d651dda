#pragma once

#include "runtime/Component.h"
#include "runtime/Routine.h"

#include <functional>
#include <vector>

// Plays a vibration pattern (off, on, off, on... in milliseconds) through `pulse`, each pulse at its time in
// real time; a new pattern replaces the one playing. Lives on the kept object "HapticsPlayer".
class HapticsPlayer : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "HapticsPlayer";

    static HapticsPlayer* Create();
    void Play(std::vector<long> pattern, std::function<void(long)> pulse);

private:
    rt::Routine PlayPattern(std::vector<long> pattern, std::function<void(long)> pulse);
};
