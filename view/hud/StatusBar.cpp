/*
 * Formats moves, time and score and writes them to the text objects of one layout. Each setter
 * stores the value first and then writes its text, so the getters hold good even where a text is
 * not set.
 */
#include "view/hud/StatusBar.h"

#include <cstdio>

namespace {
void Show(const rt::Ref<rt::GameObject>& container, bool visible)
{
    // A layout may leave out a container; the others are still switched.
    if (container) {
        container->SetActive(visible);
    }
}

void Write(const rt::Ref<rt::Text>& text, std::string value)
{
    if (text) {
        text->SetText(std::move(value));
    }
}
} // namespace

std::string StatusBar::MovesText(int moves)
{
    return "Moves:" + std::to_string(moves);
}

std::string StatusBar::TimeText(int seconds)
{
    char buffer[32];
    // 125 seconds give 02:05. Minutes do not roll over into hours, so 3600 seconds give 60:00.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return std::string("Time:") + buffer;
}

std::string StatusBar::ScoreText(int score)
{
    return "Score:" + std::to_string(score);
}

void StatusBar::SetVisibility(bool isMove, bool isTime, bool isScore)
{
    Show(moveTextContainer, isMove);
    Show(timeTextContainer, isTime);
    Show(scoreTextContainer, isScore);
}

void StatusBar::setMove(int value)
{
    _move = value;
    Write(moveText, MovesText(value));
}

void StatusBar::setTime(int value)
{
    _time = value;
    Write(timeText, TimeText(value));
}

void StatusBar::setScore(int value)
{
    _score = value;
    Write(scoreText, ScoreText(value));
}

void StatusBar::reset()
{
    // Goes through the setters so that the stored values and the shown texts return to zero
    // together.
    setMove(0);
    setTime(0);
    setScore(0);
}
