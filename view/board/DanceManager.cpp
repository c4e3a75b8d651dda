/*
 * Runs the win dance as three stages driven by FixedUpdate: waking, circling and flying out, with
 * one flag for each and a shared stage clock that restarts at each change. Init has to build the
 * cards and take measured track data before Run starts the stages. Card places are kept in
 * normalised area coordinates, and Place converts them to local positions, so FitArea can resize
 * the area in mid-dance and put every card back. Both the timed end and DanceStop lead through the
 * fly-out to DirectStop, which runs the callback.
 */
#include "view/board/DanceManager.h"

#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "runtime/RectTransform.h"
#include "runtime/Time.h"
#include "view/board/CardImage.h"
#include "view/board/CardTemplate.h"

#include <algorithm>
#include <cmath>

namespace Dance {

namespace {

constexpr rt::Vector2 LOWER_LEFT{0, 0};
constexpr rt::Vector2 MIDDLE{0.5f, 0.5f};

// A point of [from, from + width) on either side of a span, drawn the way the fly-out draws: from the near
// half of the span outwards by one span width.
float DrawBeyond(float at, float low, float high) {
    // With a span of -0.2 to 1.2 and a card at 0.3, the draw covers -1.6 to 1.2. About half of it
    // lies inside the span, so the caller has to check the result.
    const float width = high - low;
    return at <= low + width / 2 ? rt::Random::Range(low - width, low + width)
                                 : rt::Random::Range(low, high + width);
}

} // namespace

void DanceManager::Init(const std::array<CardItem*, 4>& /*rects*/, std::shared_ptr<DancerData> data) {
    rt::GameObject* place = dancePlace.Get();
    // Goes backwards so that removing a child does not shift the ones still to be visited.
    for (int i = place->ChildCount() - 1; i >= 0; --i) {
        rt::GameObject::DestroyImmediate(place->Child(i));
    }
    cardObj.clear();
    cardRT.clear();
    position.assign(CARD_COUNT, AREA_ANCHOR);
    // Forgetting the applied sizes keeps FitArea from returning early, so the new cards get their
    // scale and place.
    appliedScale = {};
    appliedParentSize = {};
    for (int suit = 0; suit < SUITS; ++suit) {
        for (int rank = 0; rank < RANKS; ++rank) {
            rt::GameObject* card = cardDancePrefab.Instantiate(place);
            card->SetName("Dance card " + std::to_string(suit * RANKS + rank));
            card->Transform().SetAnchors(MIDDLE, MIDDLE);
            card->Transform().SetAnchoredPosition({0, 0});
            if (auto* face = card->GetComponent<CardImage>()) {
                face->SetCard(suit, rank);
            }
            card->SetActive(false);
            cardObj.emplace_back(card);
            cardRT.push_back(&card->Transform());
        }
    }
    // Needs the filled card lists and positions, as it scales and places every card.
    FitArea();
    // Fresh entries are all asleep, which is what lets WakeUpFrame launch them.
    danceCard.assign(CARD_COUNT, DancerCard());
    dancerData = std::move(data);
    inited = true;
    startOutsizeCardPos.assign(CARD_COUNT, {0, 0});
    finalOutsizeCardPos.assign(CARD_COUNT, {0, 0});
}

void DanceManager::Run(std::function<void()> onEnd) {
    callback = std::move(onEnd);
    InitValue(true);
}

// With true it shows the cards and enters the waking stage; with false it hides them and halts the
// dance without running the callback.
void DanceManager::InitValue(bool isActive) {
    for (auto& card : cardObj) {
        if (card) {
            card->SetActive(isActive);
        }
    }
    startDeckCurrentTime = 0;
    workAnimationTime = 0;
    isCircleAnimate = false;
    isOutsideFlying = false;
    isAnimate = isActive;
    isWakingDeck = isActive;
}

void DanceManager::DanceStop() {
    // After the dance has ended there is nothing left to fly off.
    if (!isAnimate) {
        return;
    }
    // Takes the cards' current places as the starting points, so the fly-out can begin in the
    // middle of any stage without a jump.
    ComputeOutsidePositions();
    workAnimationTime = 0;
    isWakingDeck = false;
    isCircleAnimate = false;
    isOutsideFlying = true;
}

void DanceManager::DirectStop() {
    for (std::size_t i = 0; i < cardObj.size(); ++i) {
        if (cardObj[i]) {
            cardObj[i]->SetActive(false);
            cardRT[i]->SetPosition({0, 0, 0});
        }
    }
    isAnimate = false;
    isWakingDeck = false;
    isCircleAnimate = false;
    isOutsideFlying = false;
    startDeckCurrentTime = 0;
    workAnimationTime = 0;
    if (callback) {
        // The callback is moved out and cleared before it runs, after all flags are down. It may
        // therefore start another dance with its own callback, and a repeated DirectStop does not
        // run the old one again.
        auto run = std::move(callback);
        callback = nullptr;
        run();
    }
}

void DanceManager::FixedUpdate() {
    if (!isAnimate || !inited) {
        return;
    }
    const float dt = rt::Time::DeltaTime();
    FitArea();
    workAnimationTime += dt;
    // The stages are separate checks rather than else branches: the update that ends one stage
    // also draws the first frame of the next. The extra START_FLY_TIME gives the cards woken last
    // time to arrive.
    if (isWakingDeck) {
        WakeUpFrame(dt);
        if (workAnimationTime > WAKE_UP_DECK_TIME + START_FLY_TIME) {
            isWakingDeck = false;
            workAnimationTime = 0;
            isCircleAnimate = true;
        }
    }
    if (isCircleAnimate) {
        CircleFrame(dt);
        if (workAnimationTime > autoStopTime) {
            ComputeOutsidePositions();
            workAnimationTime = 0;
            isCircleAnimate = false;
            isOutsideFlying = true;
        }
    }
    if (isOutsideFlying) {
        OutsideFrame(workAnimationTime);
    }
}

void DanceManager::WakeUpFrame(float dt) {
    startDeckCurrentTime = std::min(startDeckCurrentTime + dt, WAKE_UP_DECK_TIME);
    const float awake = startDeckCurrentTime / WAKE_UP_DECK_TIME;
    std::size_t from = 0;
    for (int t = 0; t < dancerData->Count(); ++t) {
        const int count = dancerData->CardCount(t);
        // Each track wakes its cards in step with the others: after 1 of the 2 seconds, a track of
        // 26 has 13 awake.
        const auto woken = static_cast<std::size_t>(std::floor(awake * static_cast<float>(count)));
        const rt::Vector2 start = dancerData->Track(t).front();
        for (std::size_t i = from; i < from + woken && i < danceCard.size(); ++i) {
            // A landed card counts as asleep again and gets a new flight from its start point to
            // that same point, which leaves it where it is.
            if (danceCard[i].IsSleep()) {
                danceCard[i].SetFlyToStart(position[i], start, START_FLY_TIME);
            }
        }
        from += static_cast<std::size_t>(count);
    }
    for (std::size_t i = 0; i < danceCard.size(); ++i) {
        if (danceCard[i].IsFlyingToStart()) {
            Place(i, danceCard[i].NextFrameToStart(dt));
        }
    }
}

void DanceManager::CircleFrame(float dt) {
    std::size_t from = 0;
    for (int t = 0; t < dancerData->Count(); ++t) {
        const int count = dancerData->CardCount(t);
        dancerData->AddTimeToCircle(t, dt);
        const float lap = dancerData->NormalizeCircleTime(t);
        dancerData->GetTrackPivots(t, lap, pivots);
        // Until the first lap is round, the snake grows out of the start point.
        const auto shown = dancerData->IsLoop(t)
                               ? static_cast<std::size_t>(count)
                               : static_cast<std::size_t>(std::floor(static_cast<float>(count) * lap));
        // The first cards are the ones furthest ahead. With 13 cards at lap 0.5, six are shown, at
        // about 0.04 to 0.42 of the track: those whose spots have already passed the start. The
        // others wait at the start point.
        for (std::size_t i = 0; i < shown && from + i < position.size(); ++i) {
            Place(from + i, pivots[i]);
        }
        from += static_cast<std::size_t>(count);
    }
}

void DanceManager::OutsideFrame(float elapsed) {
    // At speed 2, a quarter of a second brings the cards halfway and half a second ends the
    // flight.
    const float f = std::clamp(OUT_FLY_SPEED * elapsed, 0.0f, 1.0f);
    for (std::size_t i = 0; i < position.size(); ++i) {
        Place(i, startOutsizeCardPos[i] + (finalOutsizeCardPos[i] - startOutsizeCardPos[i]) * f);
    }
    if (f >= 1.0f) {
        DirectStop();
    }
}

void DanceManager::ComputeOutsidePositions() {
    // The targets lie where no part of a card can be seen: beyond the area's parent (the screen's canvas) by
    // half a card, in normalised area coordinates.
    const rt::Rect area = dancePlace->Transform().WorldRect();
    const rt::GameObject* parent = dancePlace->Parent();
    const rt::Rect visible = parent != nullptr ? parent->Transform().WorldRect() : area;
    rt::Vector2 half{0, 0};
    if (!cardRT.empty()) {
        half = cardRT.front()->WorldRect().Size() / 2;
    }
    const float w = area.width > 0 ? area.width : 1;
    const float h = area.height > 0 ? area.height : 1;
    // For an area at x 100 and 400 wide, a canvas starting at 0 and a half card of 50, left is (0
    // - 50 - 100) / 400 = -0.375.
    const float left = (visible.x - half.x - area.x) / w;
    const float right = (visible.x + visible.width + half.x - area.x) / w;
    const float bottom = (visible.y - half.y - area.y) / h;
    const float top = (visible.y + visible.height + half.y - area.y) / h;
    for (std::size_t i = 0; i < position.size(); ++i) {
        const rt::Vector2 start = position[i];
        rt::Vector2 target;
        // Being out on one axis is enough to be unseen, so only a point inside on both is drawn
        // again.
        do {
            target = {DrawBeyond(start.x, left, right), DrawBeyond(start.y, bottom, top)};
        } while (target.x > left && target.x < right && target.y > bottom && target.y < top);
        startOutsizeCardPos[i] = start;
        finalOutsizeCardPos[i] = target;
    }
}

// The size delta equals the real size only while both anchors coincide, as FitArea sets them.
rt::Vector2 DanceManager::AreaSize() const {
    return dancePlace->Transform().SizeDelta();
}

void DanceManager::Place(std::size_t card, rt::Vector2 normalised) {
    position[card] = normalised;
    const rt::Vector2 size = AreaSize();
    cardRT[card]->SetLocalPosition({normalised.x * size.x, normalised.y * size.y, 0});
}

void DanceManager::FitArea() {
    rt::GameObject* place = dancePlace.Get();
    rt::Vector2 scale = cardScale ? cardScale() : rt::Vector2{1, 1};
    // Right after a turn the board may not know the new orientation's card size yet: keep the last one.
    if (!(scale.x > 0 && scale.y > 0)) {
        scale = appliedScale.x > 0 ? appliedScale : rt::Vector2{1, 1};
    }
    const rt::GameObject* parent = place->Parent();
    const rt::Vector2 parentSize = parent != nullptr ? parent->Transform().GetRect().Size() : AreaSize();
    // Runs on every update of the dance, so unchanged sizes end it here.
    if (scale == appliedScale && parentSize == appliedParentSize) {
        return;
    }
    appliedScale = scale;
    appliedParentSize = parentSize;
    const rt::Vector2 card{CardTemplate::CARD_SIZE.x * scale.x, CardTemplate::CARD_SIZE.y * scale.y};
    // A 1000 × 2000 parent with a 100 × 150 card leaves 868 × 1818; that ratio of 0.48 is below
    // the minimum, so the height shrinks to 868 / 0.72, about 1206. The floor of 1 keeps the ratio
    // defined on tiny parents.
    float w = std::max(1.0f, parentSize.x - card.x - 2 * AREA_MARGIN);
    float h = std::max(1.0f, parentSize.y - card.y - 2 * AREA_MARGIN);
    if (w / h > AREA_MAX_ASPECT) {
        w = h * AREA_MAX_ASPECT;
    } else if (w / h < AREA_MIN_ASPECT) {
        h = w / AREA_MIN_ASPECT;
    }
    rt::RectTransform& area = place->Transform();
    area.SetAnchors(MIDDLE, MIDDLE);
    area.SetPivot(LOWER_LEFT);
    area.SetSizeDelta({w, h});
    // The pivot is the lower-left corner, so half the size back from the parent's middle centres
    // the area.
    area.SetAnchoredPosition({-w / 2, -h / 2});
    for (std::size_t i = 0; i < cardRT.size(); ++i) {
        cardRT[i]->SetLocalScale({scale.x, scale.y, 0});
        Place(i, position[i]);
    }
}

} // namespace Dance
