/*
 * Checks the win dance from its arithmetic up to the running board. The first tests drive
 * DancerData and DancerCard by hand with a unit square and short flights; the next ones hold the
 * animation asset against the choreography table. The rest run on a headless board, where a dance
 * goes from waking through circling to flying out and then calls back once. Time passes there only
 * when a test steps the engine, so the step lengths are chosen to fall just before or just after a
 * change of phase.
 */
#include "persistence/PlayerPrefAPI.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/RectTransform.h"
#include "runtime/platform/LogCapture.h"
#include "runtime/platform/TextResource.h"
#include "tests/view/board/BoardFixture.h"
#include "view/board/AnimationSettings.h"
#include "view/board/CardTemplate.h"
#include "view/board/DanceIniter.h"
#include "view/board/DanceManager.h"
#include "view/board/DancerCard.h"
#include "view/board/DancerData.h"
#include "view/board/ImageSettings.h"

#include <cmath>
#include <memory>
#include <numeric>
#include <set>
#include <stdexcept>

namespace board_test {
namespace {

using Dance::DancerData;
using Points = DancerData::Points;

// Tolerance for positions and lap shares, wide enough for float rounding and far below the
// distances the tests tell apart.
constexpr float NEAR = 1e-4f;
constexpr int CARDS = Dance::DanceManager::CARD_COUNT;

// The closing side from the last point back to the first counts too, so the perimeter is 4. With a
// lap of 4 seconds that makes one side a second, which keeps the expected values easy to work out.
std::shared_ptr<const Points> Square() {
    return std::make_shared<const Points>(Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

void ExpectNear(rt::Vector2 actual, rt::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, NEAR);
    EXPECT_NEAR(actual.y, expected.y, NEAR);
}

// ---- Tracks -------------------------------------------------------------------------------------------------

TEST(DancerDataTest, CalculatePositionWalksTheClosedPolygonAndEndsOnItsFirstPoint) {
    DancerData data;
    data.Add(Square(), 4, 4);
    ASSERT_TRUE(data.Init());
    EXPECT_FLOAT_EQ(data.TrackLength(0), 4);
    // A share of the lap times the length 4 gives the distance walked: 0.125 is 0.5 along the
    // first side, 0.5 is two full sides, and 0.875 is 3.5, halfway down the closing side.
    const std::vector<std::pair<float, rt::Vector2>> cases = {
        {0.0f, {0, 0}}, {0.125f, {0.5f, 0}}, {0.5f, {1, 1}}, {0.875f, {0, 0.5f}}, {1.0f, {0, 0}}};
    for (const auto& [normalize, expected] : cases) {
        SCOPED_TRACE(normalize);
        ExpectNear(data.CalculatePosition(0, normalize), expected);
    }
    // Past the end nothing qualifies.
    ExpectNear(data.CalculatePosition(0, 1.5f), {0, 0});
}

TEST(DancerDataTest, GetTrackPivotsSpreadsTheCardsEvenlyWithTheFurthestAheadFirst) {
    DancerData data;
    data.Add(Square(), 4, 4);
    ASSERT_TRUE(data.Init());
    // At 0.1 the cards stand at 0.1, 0.35, 0.6 and 0.85 of the way round, answered in reverse.
    const auto pivots = data.GetTrackPivots(0, 0.1f);
    // Four cards on one lap stand 0.25 apart. The last entry is the card at 0.1 itself, which is
    // 0.4 along the first side.
    ASSERT_EQ(pivots.size(), 4u);
    ExpectNear(pivots[0], data.CalculatePosition(0, 0.85f));
    ExpectNear(pivots[1], data.CalculatePosition(0, 0.6f));
    ExpectNear(pivots[2], data.CalculatePosition(0, 0.35f));
    ExpectNear(pivots[3], {0.4f, 0});
    // Past the end of the lap a card goes round to the start again.
    const auto wrapped = data.GetTrackPivots(0, 0.8f);
    // From 0.8 the cards stand at 0.8, 1.05, 1.3 and 1.55. In reverse order index 2 is the one at
    // 1.05, which wraps to 0.05.
    ExpectNear(wrapped[2], data.CalculatePosition(0, 0.05f));
    ExpectNear(wrapped[3], data.CalculatePosition(0, 0.8f));
}

TEST(DancerDataTest, AddTimeToCircleWrapsTheLapAndMarksTheFirstLapDone) {
    struct Case {
        std::vector<float> steps;
        float normalized;
        bool loop;
    };
    // With a lap of 4 seconds, 3 + 2 leaves 1 second, a quarter of the lap, and 9.5 leaves 1.5
    // after two full laps, which is 0.375.
    const std::vector<Case> cases = {
        {{3}, 0.75f, false},
        {{4}, 1.0f, false},  // exactly one lap is not beyond it yet
        {{3, 2}, 0.25f, true},
        {{9.5f}, 0.375f, true},  // several laps at once
    };
    for (const Case& c : cases) {
        DancerData data;
        data.Add(Square(), 4, 4);
        ASSERT_TRUE(data.Init());
        for (float step : c.steps) {
            data.AddTimeToCircle(0, step);
        }
        EXPECT_NEAR(data.NormalizeCircleTime(0), c.normalized, NEAR);
        EXPECT_EQ(data.IsLoop(0), c.loop);
    }
}

TEST(DancerDataTest, InitRefusesATrackWithoutLengthCardsOrLapTime) {
    // Two equal points give a track that has points but no length, a different case from the empty
    // one below.
    const auto point = std::make_shared<const Points>(Points{{0.3f, 0.3f}, {0.3f, 0.3f}});
    const auto none = std::make_shared<const Points>();
    struct Case {
        std::shared_ptr<const Points> track;
        int cards;
        float lap;
        bool ok;
    };
    const std::vector<Case> cases = {
        {Square(), 52, 5, true}, {point, 52, 5, false}, {none, 52, 5, false},
        {Square(), 0, 5, false}, {Square(), 52, 0, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        DancerData data;
        // A good track goes in first, so the bad one has index 1. This shows that FailedTrack
        // names the position of the culprit and not just that something failed; -1 means no track
        // failed.
        data.Add(Square(), 1, 1);
        data.Add(cases[i].track, cases[i].cards, cases[i].lap);
        EXPECT_EQ(data.Init(), cases[i].ok);
        EXPECT_EQ(data.FailedTrack(), cases[i].ok ? -1 : 1);
    }
    // A choreography without tracks starts (its cards wait at the anchor until they fly off).
    EXPECT_TRUE(DancerData().Init());
}

TEST(DancerCardTest, AFlightRunsStraightToItsTargetAndOnlyWhileFlying) {
    Dance::DancerCard card;
    EXPECT_TRUE(card.IsSleep());
    // The inner catch checks the message and throws again, because EXPECT_THROW sees only the type
    // and would otherwise find nothing thrown.
    EXPECT_THROW(
        {
            try {
                card.NextFrameToStart(0.1f);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Flying mode is not activated.");
                throw;
            }
        },
        std::logic_error);
    // The flight covers (0, 0) to (1, 2) in 0.6 seconds, so 0.3 is exactly half way. The next 0.4
    // brings the total to 0.7, past the end: the card must stop on the target, not overshoot, and
    // the flight is over.
    card.SetFlyToStart({0, 0}, {1, 2}, 0.6f);
    EXPECT_FALSE(card.IsSleep());
    ExpectNear(card.NextFrameToStart(0.3f), {0.5f, 1});
    EXPECT_TRUE(card.IsFlyingToStart());
    ExpectNear(card.NextFrameToStart(0.4f), {1, 2});
    EXPECT_FALSE(card.IsFlyingToStart());
    EXPECT_FALSE(card.IsFlyingInfinity());
}

// ---- The asset and the choreographies -----------------------------------------------------------------------

TEST(AnimationSettingsTest, TheAssetHoldsEveryTrackInFieldOrderAsAClosedShapeInsideTheArea) {
    const std::string text = rt::platform::TextResource::Load(AnimationSettings::ASSET_NAME);
    const auto settings = AnimationSettings::FromJson(text);
    std::size_t searchFrom = 0;
    for (std::size_t i = 0; i < AnimationSettings::TRACK_COUNT; ++i) {
        const std::string_view name = AnimationSettings::TrackNames()[i];
        SCOPED_TRACE(std::string(name));
        // Each search starts where the previous name was found, so a name that comes too early in
        // the text is not found. The quotes keep a name from matching inside a longer one.
        const std::size_t at = text.find("\"" + std::string(name) + "\"", searchFrom);
        ASSERT_NE(at, std::string::npos) << "missing or out of order";
        searchFrom = at;
        const Points& points = *settings->TrackAt(i);
        ASSERT_GE(points.size(), 3u) << "a closed shape needs three points";
        for (std::size_t p = 0; p < points.size(); ++p) {
            EXPECT_TRUE(points[p].x >= 0 && points[p].x <= 1 && points[p].y >= 0 && points[p].y <= 1);
            // The modulo joins the last point to the first, so the closing side is checked for
            // length as well. An asset that repeats its first point at the end fails here.
            const rt::Vector2 d = points[(p + 1) % points.size()] - points[p];
            EXPECT_GT(std::hypot(d.x, d.y), 0.0f) << "segment " << p << " has no length";
        }
    }
}

TEST(AnimationSettingsTest, EveryChoreographyRunsAllCardsOnTracksOfTheAsset) {
    const auto settings = AnimationSettings::FromJson(rt::platform::TextResource::Load(AnimationSettings::ASSET_NAME));
    for (int row = 0; row < DanceIniter::CHOREOGRAPHY_COUNT; ++row) {
        SCOPED_TRACE(row);
        const auto steps = DanceIniter::Choreography(row);
        ASSERT_FALSE(steps.empty());
        // The cards of all steps must add up to the whole deck: fewer would leave cards without a
        // track, more would ask for cards that do not exist.
        int cards = 0;
        DancerData data;
        for (const DanceIniter::Step& step : steps) {
            cards += step.cards;
            const auto& names = AnimationSettings::TrackNames();
            EXPECT_NE(std::find(names.begin(), names.end(), step.track), names.end()) << step.track;
            data.Add(settings->Track(step.track), step.cards, step.lapSeconds);
        }
        EXPECT_EQ(cards, CARDS);
        EXPECT_TRUE(data.Init()) << "track " << data.FailedTrack();
    }
    // The row just past the last one answers with no steps instead of failing.
    EXPECT_TRUE(DanceIniter::Choreography(DanceIniter::CHOREOGRAPHY_COUNT).empty());
    // Spot checks of the table against its rows.
    EXPECT_EQ(DanceIniter::Choreography(0)[0].track, "Star");
    EXPECT_EQ(DanceIniter::Choreography(19).size(), 9u);
    EXPECT_EQ(DanceIniter::Choreography(19)[1].cards, 5);
    EXPECT_FLOAT_EQ(DanceIniter::Choreography(22)[0].lapSeconds, 26);
    EXPECT_EQ(DanceIniter::Choreography(30)[0].track, "ThreeCross");
}

// ---- The dance on the board ---------------------------------------------------------------------------------

class DanceOnBoard : public BoardFixture {
protected:
    // The board is set up with its cards but nothing dealt, so no deal is running when a test
    // starts the dance.
    explicit DanceOnBoard(rt::Vector2 screen = {1080, 1920}) : BoardFixture(screen) {
        Init(OrderedDeck(), EmptyContract());
        Settle(0.1);
    }
    // Drops the animation settings, so that a test which puts in its own does not pass them on to
    // the next. It runs before the base class takes down the engine.
    ~DanceOnBoard() override { AnimationSettings::SetInstance(nullptr); }

    Dance::DanceManager& Manager() { return *objects.dance->manager; }
    rt::GameObject* DanceCard(int i) { return Manager().CardObjects().at(static_cast<std::size_t>(i)).Get(); }
    // Starts the dance directly, without going through the board, and counts each run of the end
    // callback.
    void Show() {
        objects.dance->Show({}, [this] { ++ended; });
    }
    // Steps one frame at a time until the condition holds (at most `seconds`).
    template <class Pred>
    bool StepUntil(Pred pred, double seconds = 30) {
        // The condition is tested before each frame, so one that already holds costs no time.
        // Frames are counted as 1/60 second, and the last frame is still judged by the final call.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (pred()) {
                return true;
            }
            engine->StepFrames(1);
        }
        return pred();
    }
    rt::Rect Screen() const { return {0, 0, rt::Screen::Size().x, rt::Screen::Size().y}; }
    bool Inside(const rt::Rect& inner, const rt::Rect& outer) const {
        // Half a unit of play for rounding, so a card that touches the edge exactly still counts
        // as inside.
        constexpr float SLACK = 0.5f;
        return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
               inner.x + inner.width <= outer.x + outer.width + SLACK &&
               inner.y + inner.height <= outer.y + outer.height + SLACK;
    }
    // The world rectangle a card would cover at a normalised point of the area.
    rt::Rect CardAt(rt::Vector2 normalised) {
        // The point is taken as the centre of the card: with an area starting at x 40 and 1000
        // wide, 0.25 gives a centre at 290. Values below 0 or above 1 are allowed and fall outside
        // the area. Card 0 lends its size to all.
        const rt::Rect area = objects.dance->gameObject->Transform().WorldRect();
        const rt::Rect card = DanceCard(0)->Transform().WorldRect();
        const rt::Vector2 centre{area.x + normalised.x * area.width, area.y + normalised.y * area.height};
        return {centre.x - card.width / 2, centre.y - card.height / 2, card.width, card.height};
    }

    int ended = 0;
};

TEST_F(DanceOnBoard, TheDanceWakesCirclesAndFliesOffThenRunsItsCallbackOnce) {
    Show();
    ASSERT_EQ(Manager().CardObjects().size(), static_cast<std::size_t>(CARDS));
    EXPECT_TRUE(Manager().IsWakingDeck());
    EXPECT_TRUE(DanceCard(51)->ActiveSelf());
    // The cards wait at the middle of the area, at the board's card scale, with the chosen faces.
    const rt::Vector2 scale = board->ConvertSizeCard(true);
    EXPECT_FLOAT_EQ(DanceCard(0)->Transform().LocalScale().x, scale.x);
    EXPECT_EQ(DanceCard(0)->Transform().LocalScale().z, 0);
    const auto& faces = ImageSettings::Instance().FaceGroup(Settings().visualCardFacesSet);
    EXPECT_EQ(DanceCard(0)->FindChild("Face")->GetComponent<rt::Image>()->GetSprite(), faces.blankCard);

    // The wake-up is bracketed: still going at 2.5 seconds, over by 2.7.
    engine->StepSeconds(2.5);
    EXPECT_TRUE(Manager().IsWakingDeck());
    engine->StepSeconds(0.2);
    EXPECT_FALSE(Manager().IsWakingDeck());
    EXPECT_TRUE(Manager().IsCircleAnimate());
    // Star, 52 cards: every card on the track, all inside the screen.
    std::set<std::pair<int, int>> places;
    for (int i = 0; i < CARDS; ++i) {
        EXPECT_TRUE(Inside(DanceCard(i)->Transform().WorldRect(), Screen())) << i;
    }
    engine->StepSeconds(6);
    for (int i = 0; i < CARDS; ++i) {
        const rt::Vector2 p = Manager().CardPosition(i);
        // Positions are cut to thousandths of the area, so two cards in the same cell would merge
        // in the set. Getting 52 entries means no two cards share a place.
        places.insert({static_cast<int>(p.x * 1000), static_cast<int>(p.y * 1000)});
    }
    EXPECT_EQ(places.size(), static_cast<std::size_t>(CARDS)) << "the cards are spread round the star";

    // This brings the total to 22.7 seconds, inside the half second of the fly-out, when the
    // callback must not have run yet.
    engine->StepSeconds(14);
    EXPECT_TRUE(Manager().IsOutsideFlying());
    EXPECT_EQ(ended, 0);
    // Every card ends beyond the screen's edge, no part of it in sight.
    for (int i = 0; i < CARDS; ++i) {
        // The target is tested and not the card's present place, because the cards are still on
        // their way.
        EXPECT_FALSE(CardAt(Manager().FlyOutTarget(i)).Overlaps(Screen())) << i;
    }
    engine->StepSeconds(0.55);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Manager().IsAnimate());
    EXPECT_FALSE(DanceCard(0)->ActiveSelf());
    // One more second shows that the finished dance does not call back again.
    engine->StepSeconds(1);
    EXPECT_EQ(ended, 1);
}

TEST_F(DanceOnBoard, ATapDuringTheWakeUpEndsInOneHalfSecondFlyOutAndOneCallback) {
    Show();
    engine->StepSeconds(1);
    // Stopping one second in falls within the wake-up, so the circling phase is skipped and the
    // fly-out begins at once.
    objects.dance->Hide();
    EXPECT_TRUE(Manager().IsOutsideFlying());
    EXPECT_FALSE(Manager().IsWakingDeck());
    // The two steps stand on either side of the half second: 0.45 is too early for the callback,
    // 0.55 is past it.
    engine->StepSeconds(0.45);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(DanceCard(0)->ActiveSelf());
    engine->StepSeconds(0.1);
    EXPECT_EQ(ended, 1);
    // A second stop after the end starts nothing.
    objects.dance->Hide();
    engine->StepSeconds(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Manager().IsAnimate());
}

TEST_F(DanceOnBoard, AFiveCardTrackGrowsOutOfItsStartAndShowsAllCardsFromItsSecondLap) {
    Settings().danceCurrentCounter = 19;
    Show();
    ASSERT_TRUE(StepUntil([&] { return Manager().IsCircleAnimate(); }));
    // CirclLines2 runs cards 12 ... 16 with a 4-second lap.
    const rt::Vector2 start = AnimationSettings::Instance().Track("CirclLines2")->front();
    // Counts the cards of this track that have left its first point; those still waiting sit
    // exactly on it.
    auto away = [&] {
        int count = 0;
        for (int i = 12; i < 17; ++i) {
            const rt::Vector2 p = Manager().CardPosition(i);
            count += std::hypot(p.x - start.x, p.y - start.y) > NEAR ? 1 : 0;
        }
        return count;
    };
    // Five cards on a lap of 4 seconds are 0.8 seconds apart. At 0.7 none has left and at 0.82 one
    // has. The last step ends at 4.12, just into the second lap, so that no card happens to be
    // passing the first point when they are counted.
    engine->StepSeconds(0.7);
    EXPECT_EQ(away(), 0);
    engine->StepSeconds(0.12);
    EXPECT_EQ(away(), 1) << "one card after 0.8 s";
    engine->StepSeconds(3.3);
    EXPECT_EQ(away(), 5) << "all of them from the second lap";
}

TEST_F(DanceOnBoard, TheCounterCyclesAndAStoredCounterBeyondAShorterCycleStartsItAgain) {
    Settings().danceTotalCounter = 31;
    // With 31 dances, 30 is the last index, so playing it moves the counter round to 0. The track
    // counts tell which choreography was handed out.
    Settings().danceCurrentCounter = 30;
    EXPECT_EQ(objects.dance->GetNextDanceTrack()->Count(), 1);
    EXPECT_EQ(Settings().danceCurrentCounter, 0);
    EXPECT_EQ(objects.dance->GetNextDanceTrack()->Count(), 1);  // Star
    EXPECT_EQ(objects.dance->GetNextDanceTrack()->Count(), 3);  // arrows and circle
    EXPECT_EQ(Settings().danceCurrentCounter, 2);
    // The cycle was made shorter than the stored counter.
    Settings().danceTotalCounter = 10;
    Settings().danceCurrentCounter = 12;
    objects.dance->GetNextDanceTrack();
    // The counter must come out as 0 and not as 13, or it would stay outside the shorter cycle for
    // good.
    EXPECT_EQ(Settings().danceCurrentCounter, 0);
}

TEST_F(DanceOnBoard, TheCounterSurvivesARestartAndAStoredCounterOutsideTheCycleIsReset) {
    Settings().danceCurrentCounter = 5;
    // Set writes the record from the current settings and Get reads it into the new object, so the
    // 5 has to travel through the store. The replacement in between is what makes this a restart.
    PlayerPrefAPI::Set();
    // A new run: a fresh settings object reads the record.
    GameSettings::SetInstance(
        GameSettings::FromAssetJson(rt::platform::TextResource::Load(GameSettings::ASSET_NAME)));
    PlayerPrefAPI::Get();
    EXPECT_EQ(Settings().danceCurrentCounter, 5);
    EXPECT_EQ(objects.dance->GetNextDanceTrack()->Count(), 4);  // the four perimeters
    EXPECT_EQ(Settings().danceCurrentCounter, 6);

    // The reset of a value outside the cycle already happens in Get, before any dance is asked
    // for.
    Settings().danceCurrentCounter = 40;
    PlayerPrefAPI::Set();
    GameSettings::SetInstance(
        GameSettings::FromAssetJson(rt::platform::TextResource::Load(GameSettings::ASSET_NAME)));
    PlayerPrefAPI::Get();
    EXPECT_EQ(Settings().danceCurrentCounter, 0);
}

TEST_F(DanceOnBoard, AChoreographyThatCannotRunIsSkippedAndTheWinGoesOn) {
    // An asset without tracks: the first choreography's Star has no length.
    AnimationSettings::SetInstance(std::make_shared<AnimationSettings>());
    rt::platform::LogCapture log;
    Show();
    // No frame has been stepped since Show, so the callback must have run within the call itself.
    // A win would otherwise wait for a dance that never starts.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.Contains("DANCE SKIPPED: TRACK Star OF DANCE 0 HAS NO LENGTH, CARDS OR LAP TIME"));
    EXPECT_FALSE(Manager().IsAnimate());

    // A board without a dance goes on at once too.
    board->dance = nullptr;
    int actions = 0;
    // Without a dance the board has to run the action itself, again within the call.
    board->ShowDance([&] { ++actions; });
    EXPECT_EQ(actions, 1);
}

TEST_F(DanceOnBoard, TheBoardHandsOverToItsOwnDanceAndItsActionRunsOnceWhenTheDanceEnds) {
    int actions = 0;
    board->ShowDance([&] { ++actions; });
    // The board's own cards are hidden while the dance moves its separate set, so no card is seen
    // twice.
    EXPECT_FALSE(Card(1)->gameObject->ActiveSelf());
    EXPECT_TRUE(Manager().IsAnimate());
    // 22 seconds is still before the end and 23.5 is after it, so the action is tied to the end of
    // the dance and not to its start.
    engine->StepSeconds(22);
    EXPECT_EQ(actions, 0);
    engine->StepSeconds(1.5);
    EXPECT_EQ(actions, 1);
}

TEST_F(DanceOnBoard, TurningTheScreenDuringTheDanceKeepsEveryCardInsideTheScreen) {
    Show();
    ASSERT_TRUE(StepUntil([&] { return Manager().IsCircleAnimate(); }));
    // Turns to landscape and back while the cards circle, so both directions of the change are
    // covered. Each size is watched for 150 frames, checked after every fifth.
    for (rt::Vector2 size : {rt::Vector2{1920, 1080}, rt::Vector2{1080, 1920}}) {
        headless->Resize(size);
        for (int frame = 0; frame < 150; frame += 5) {
            engine->StepFrames(5);
            for (int i = 0; i < CARDS; ++i) {
                ASSERT_TRUE(Inside(DanceCard(i)->Transform().WorldRect(), Screen()))
                    << "card " << i << " at frame " << frame << " of " << size.x << "x" << size.y;
            }
        }
        // The card scale has to follow the new orientation too; the argument is true when the
        // screen is taller than wide.
        EXPECT_FLOAT_EQ(DanceCard(0)->Transform().LocalScale().x, board->ConvertSizeCard(size.x < size.y).x);
    }
}

} // namespace
} // namespace board_test
