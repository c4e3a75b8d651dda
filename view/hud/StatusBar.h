/*
 * Holds the current moves, time and score beside references to the objects that show them, so
 * callers can read the values back without parsing text.
 */
#pragma once

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Ref.h"
#include "runtime/Text.h"

#include <string>

// One layout's moves, time and score read-out.
class StatusBar : public rt::Component {
public:
    static constexpr int MAX_MOVES = 999;

    // Containers are switched by SetVisibility, while the texts are written by the setters; a
    // hidden read-out therefore still receives new values.
    rt::Ref<rt::GameObject> moveTextContainer;
    rt::Ref<rt::GameObject> timeTextContainer;
    rt::Ref<rt::GameObject> scoreTextContainer;
    rt::Ref<rt::Text> moveText;
    rt::Ref<rt::Text> timeText;
    rt::Ref<rt::Text> scoreText;

    void SetVisibility(bool isMove, bool isTime, bool isScore);

    int move() const { return _move; }
    void setMove(int value);
    // Seconds.
    int time() const { return _time; }
    void setTime(int value);
    int score() const { return _score; }
    void setScore(int value);
    void reset();

    // "Moves:{0}", "Time:{mm}:{ss}" (each at least two digits), "Score:{0}".
    static std::string MovesText(int moves);
    static std::string TimeText(int seconds);
    static std::string ScoreText(int score);

private:
    // Change these through the setters, or the text on screen falls behind the value.
    int _move = 0;
    int _time = 0;
    int _score = 0;
};
