#pragma once

#include "runtime/Component.h"
#include "runtime/Prefab.h"
#include "runtime/Ref.h"
#include "runtime/Vector2.h"
#include "view/board/DancerCard.h"
#include "view/board/DancerData.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace rt {
class GameObject;
class RectTransform;
} // namespace rt
class CardItem;

namespace Dance {

// The win dance itself: 52 fresh cards wake from the middle of the dance area, fly to the starts of their
// tracks, circle on them like snakes for 20 seconds and fly off out of sight; then the callback runs. Paced by
// the engine's fixed-rate update.
//
// The dance area (`dancePlace`) has its pivot at its lower-left corner, so a normalised track point (x, y)
// stands at (x × width, y × height) in its local space. It stays centred on its parent, inset by half a card
// and near square, so the shapes read the same in portrait and landscape; the cards keep their places in
// normalised terms, so a turn of the screen keeps every card inside the area.
class DanceManager : public rt::Component {
public:
    static constexpr float autoStopTime = 20.0f;
    static constexpr float WAKE_UP_DECK_TIME = 2.0f;
    static constexpr float START_FLY_TIME = 0.6f;
    static constexpr int SUITS = 4;
    static constexpr int RANKS = 13;
    static constexpr int CARD_COUNT = SUITS * RANKS;
    // The fly-out lasts 1 / OUT_FLY_SPEED seconds.
    static constexpr float OUT_FLY_SPEED = 2.0f;
    // The dance area: how far it keeps from its parent's edges beyond half a card, and the range of its
    // width-to-height ratio.
    static constexpr float AREA_MARGIN = 16.0f;
    static constexpr float AREA_MIN_ASPECT = 0.72f;
    static constexpr float AREA_MAX_ASPECT = 1.4f;
    // Where a card waits before it wakes, in normalised area coordinates: the area's anchor, its middle.
    static constexpr rt::Vector2 AREA_ANCHOR{0.5f, 0.5f};

    // Scene-set: the card object to copy, the dance area, and the board's card scale for the current
    // orientation.
    rt::Prefab cardDancePrefab;
    rt::Ref<rt::GameObject> dancePlace;
    std::function<rt::Vector2()> cardScale;

    // Builds the 52 cards, diamonds to spades, ace to king, under the dance area. The piles are not read.
    void Init(const std::array<CardItem*, 4>& rects, std::shared_ptr<DancerData> dancerData);
    void Run(std::function<void()> callback);
    // Ends the dance early: every card flies off, then DirectStop.
    void DanceStop();
    // Hides the cards and runs the callback.
    void DirectStop();
    void InitValue(bool isActive);

    void FixedUpdate() override;

    bool IsInited() const { return inited; }
    bool IsAnimate() const { return isAnimate; }
    bool IsWakingDeck() const { return isWakingDeck; }
    bool IsCircleAnimate() const { return isCircleAnimate; }
    bool IsOutsideFlying() const { return isOutsideFlying; }
    const std::vector<rt::Ref<rt::GameObject>>& CardObjects() const { return cardObj; }
    // A card's place in normalised area coordinates.
    rt::Vector2 CardPosition(int index) const { return position.at(static_cast<std::size_t>(index)); }
    // Where a card's fly-out ends, in the same coordinates.
    rt::Vector2 FlyOutTarget(int index) const { return finalOutsizeCardPos.at(static_cast<std::size_t>(index)); }

private:
    void WakeUpFrame(float dt);
    void CircleFrame(float dt);
    void OutsideFrame(float elapsed);
    void ComputeOutsidePositions();
    void Place(std::size_t card, rt::Vector2 normalised);
    // Keeps the area and the cards' scale in step with the parent's size and the board's card scale.
    void FitArea();
    rt::Vector2 AreaSize() const;

    std::function<void()> callback;
    std::vector<rt::Ref<rt::GameObject>> cardObj;
    std::vector<rt::RectTransform*> cardRT;
    std::vector<DancerCard> danceCard;
    std::shared_ptr<DancerData> dancerData;
    bool inited = false;
    bool isAnimate = false;
    bool isWakingDeck = false;
    bool isCircleAnimate = false;
    bool isOutsideFlying = false;
    float startDeckCurrentTime = 0;
    float workAnimationTime = 0;
    std::vector<rt::Vector2> startOutsizeCardPos;
    std::vector<rt::Vector2> finalOutsizeCardPos;
    std::vector<rt::Vector2> position;
    std::vector<rt::Vector2> pivots;
    rt::Vector2 appliedScale;
    rt::Vector2 appliedParentSize;
};

} // namespace Dance
