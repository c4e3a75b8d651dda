#pragma once

#include "view/board/IBoardDance.h"

// Until the card dance exists, a win goes on to its result as if the dance had ended.
class SkippedDance : public IBoardDance {
public:
    void Show(const std::array<CardItem*, 4>& piles, std::function<void()> onEnd) override;
    void Hide() override {}
};
