#pragma once

#include <string>

// The table scene "Stage": the table, and the loading overlay that covers it until the match is ready.
class StageScene {
public:
    static constexpr const char* CANVAS_NAME = "StageCanvas";
    static constexpr const char* LOADING_NAME = "LoadingScene";
    static constexpr const char* CHECKER_NAME = "DebugGame";

    static void Build();
    // With the check on, every table scene carries the consistency checker ("DebugGame"), which compares the
    // board with the rules engine's table from each deal on.
    static void SetConsistencyCheck(bool on) { consistencyCheck = on; }
    static bool ConsistencyCheck() { return consistencyCheck; }
    // What the checker finds now, for the automation driver's dump: "check: 52 of 52 cards match", or why
    // nothing is compared.
    static std::string CheckLine();

private:
    static inline bool consistencyCheck = false;
};
