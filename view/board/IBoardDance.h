#pragma once

#include <array>
#include <functional>

class CardItem;

// The win dance as the board hands over to it.
class IBoardDance {
public:
    virtual ~IBoardDance() = default;

    // Starts the dance on the diamond, heart, club and spade piles; onEnd runs when it has flown out.
    virtual void Show(const std::array<CardItem*, 4>& piles, std::function<void()> onEnd) = 0;
    // Ends the dance (its fly-out).
    virtual void Hide() = 0;
};
