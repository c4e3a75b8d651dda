#pragma once

// The table scene "Stage": the table, and the loading overlay that covers it until the match is ready.
class StageScene {
public:
    static constexpr const char* CANVAS_NAME = "StageCanvas";
    static constexpr const char* LOADING_NAME = "LoadingScene";

    static void Build();
};
