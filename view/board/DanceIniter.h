#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "view/board/IBoardDance.h"

#include <memory>
#include <span>
#include <string_view>

namespace Dance {
class DanceManager;
class DancerData;
} // namespace Dance

// Starts the win dance: picks the next choreography of the cycle, which goes on across wins and launches
// (the counter lives in the settings record), and hands it to the dance manager.
class DanceIniter : public rt::Component, public IBoardDance {
public:
    // One track of a choreography: its name in the animation settings, its cards and its lap in seconds.
    struct Step {
        std::string_view track;
        int cards;
        float lapSeconds;
    };
    static constexpr int CHOREOGRAPHY_COUNT = 31;

    // The tracks of the choreography for a counter value; none outside 0 ... CHOREOGRAPHY_COUNT - 1.
    static std::span<const Step> Choreography(int counter);

    rt::Ref<Dance::DanceManager> manager;
    std::shared_ptr<Dance::DancerData> dancerData;

    // The dance on the diamond, heart, club and spade piles; the callback runs once when it has flown out.
    // A choreography that cannot run (a track without length, cards or lap time) is logged and skipped: the
    // callback then runs at once, so the win still reaches its result.
    void Show(const std::array<CardItem*, 4>& piles, std::function<void()> callback) override;
    void Hide() override;
    // The choreography for the current counter; the counter moves on to the next one.
    std::shared_ptr<Dance::DancerData> GetNextDanceTrack();
};
