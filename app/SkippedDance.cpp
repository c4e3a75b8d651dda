/*
 * Ends the dance at once by calling onEnd, if set.
 */
#include "app/SkippedDance.h"

void SkippedDance::Show(const std::array<CardItem*, 4>&, std::function<void()> onEnd) {
    if (onEnd)
        onEnd();
}
