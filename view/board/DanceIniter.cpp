/*
 * Turns the stored dance counter into a running win dance. The counter picks a row of a fixed
 * table, each step of the row becomes a track in a fresh DancerData, and the counter moves on
 * before anything is known to run. The data then has to measure its tracks successfully before the
 * manager gets it. On both skip paths the counter has already advanced, so the next win tries
 * another choreography.
 */
#include "view/board/DanceIniter.h"

#include "persistence/GameSettings.h"
#include "runtime/platform/Log.h"
#include "view/board/AnimationSettings.h"
#include "view/board/DanceManager.h"
#include "view/board/DancerData.h"

#include <array>
#include <string>
#include <vector>

namespace {

using Step = DanceIniter::Step;

// Every choreography runs all 52 cards.
const std::array<std::vector<Step>, DanceIniter::CHOREOGRAPHY_COUNT>& Table() {
    // The row index is the counter value, so reordering rows changes which dance a stored counter
    // leads to. Order within a row matters too, as tracks take consecutive cards: in the row
    // starting with 12 cards, the first track gets cards 0 to 11 and the next 12 to 16. New rows
    // need CHOREOGRAPHY_COUNT raised with them.
    static const std::array<std::vector<Step>, DanceIniter::CHOREOGRAPHY_COUNT> table{{
        {{"Star", 52, 5}},
        {{"LeftArrow", 13, 2}, {"RightArrow", 13, 2}, {"CenterCircl", 26, 4}},
        {{"Perimetre", 52, 12}},
        {{"TriangleUp", 26, 7}, {"TriangleDown", 26, 12}},
        {{"Star", 30, 5}, {"Perimetre", 22, 12}},
        {{"Perimetre", 19, 6}, {"Perimetre2", 14, 10}, {"Perimetre3", 11, 8}, {"Perimetre4", 8, 12}},
        {{"PerTraingles1", 26, 6}, {"PerTraingles2", 26, 6}},
        {{"PerTraingles1", 13, 6}, {"PerTraingles2", 13, 6}, {"PerTraingles3", 13, 6}, {"PerTraingles4", 13, 6}},
        {{"ScheduleTraingles1", 26, 12}, {"ScheduleTraingles2", 26, 12}},
        {{"ScheduleTraingles1", 13, 12},
         {"ScheduleTraingles2", 13, 12},
         {"ScheduleTraingles3", 13, 12},
         {"ScheduleTraingles4", 13, 12}},
        {{"ScheduleUp", 26, 9}, {"ScheduleDown", 26, 9}},
        {{"OECDCircl", 26, 12}, {"OECDArrow1", 13, 8}, {"OECDArrow2", 13, 8}},
        {{"VerLine", 26, 8}, {"HorLine", 26, 8}},
        {{"MountUp", 26, 10}, {"MountDown", 26, 10}},
        {{"Fountain", 52, 8}},
        {{"MalteseCross1", 13, 6}, {"MalteseCross2", 13, 6}, {"MalteseCross3", 13, 6}, {"MalteseCross4", 13, 6}},
        {{"BigMalCross1", 13, 4}, {"BigMalCross2", 13, 4}, {"BigMalCross3", 13, 4}, {"BigMalCross4", 13, 4}},
        {{"CirclVerHor1", 26, 6}, {"CirclVer2", 13, 12}, {"CirclHor3", 13, 12}},
        {{"LiliyaLeft1", 13, 6}, {"LiliyaRight2", 13, 6}, {"LiliyaCentr3", 16, 6}, {"LiliyaHor4", 10, 4}},
        {{"CirclLines1", 12, 8},
         {"CirclLines2", 5, 4},
         {"CirclLines3", 5, 4},
         {"CirclLines4", 5, 4},
         {"CirclLines5", 5, 4},
         {"CirclLines6", 5, 4},
         {"CirclLines7", 5, 4},
         {"CirclLines8", 5, 4},
         {"CirclLines9", 5, 4}},
        {{"Atom1", 13, 8}, {"Atom2", 13, 8}, {"Atom3", 13, 8}, {"Atom4", 13, 8}},
        {{"Triquctrum1", 25, 9}, {"Triquctrum2", 9, 10}, {"Triquctrum3", 9, 10}, {"Triquctrum4", 9, 10}},
        {{"Circulation", 52, 26}},
        {{"FourSquare1", 13, 8}, {"FourSquare2", 13, 8}, {"FourSquare3", 13, 8}, {"FourSquare4", 13, 8}},
        {{"QuadroStar1", 26, 10}, {"QuadroStar2", 13, 10}, {"QuadroStar3", 13, 10}},
        {{"Labirint1", 26, 13}, {"Labirint2", 26, 13}},
        {{"Magendovid1", 26, 9}, {"Magendovid2", 26, 9}},
        {{"Hurt1", 26, 13}, {"Hurt2", 26, 13}},
        {{"Peak1", 39, 6}, {"Peak2", 13, 10}},
        {{"Cross1", 13, 8}, {"Cross2", 13, 6}, {"Cross3", 13, 6}, {"Cross4", 13, 6}},
        {{"ThreeCross", 52, 12}},
    }};
    return table;
}

} // namespace

// The span views the static table, so it stays valid after the call and owns nothing.
std::span<const Step> DanceIniter::Choreography(int counter) {
    if (counter < 0 || counter >= CHOREOGRAPHY_COUNT) {
        return {};
    }
    return Table()[static_cast<std::size_t>(counter)];
}

std::shared_ptr<Dance::DancerData> DanceIniter::GetNextDanceTrack() {
    GameSettings& settings = GameSettings::Instance();
    auto data = std::make_shared<Dance::DancerData>();
    const AnimationSettings& shapes = AnimationSettings::Instance();
    // A null shape is stored by Add as an empty track, which Init later reports as the failed one.
    for (const Step& step : Choreography(settings.danceCurrentCounter)) {
        data->Add(shapes.Track(step.track), step.cards, step.lapSeconds);
    }
    // At or above the cycle's length (a stored counter from a longer cycle too) the cycle starts again.
    ++settings.danceCurrentCounter;
    if (settings.danceCurrentCounter >= settings.danceTotalCounter) {
        settings.danceCurrentCounter = 0;
    }
    return data;
}

void DanceIniter::Show(const std::array<CardItem*, 4>& piles, std::function<void()> callback) {
    // Read before GetNextDanceTrack moves the counter on; otherwise the log below would name the
    // following dance.
    const int counter = GameSettings::Instance().danceCurrentCounter;
    dancerData = GetNextDanceTrack();
    if (!manager) {
        rt::platform::Log::Write("DANCE SKIPPED: NO DANCE MANAGER");
        if (callback) {
            callback();
        }
        return;
    }
    // Measuring must come before the manager starts, since its frames use the track lengths and
    // take the first point of each track.
    if (!dancerData->Init()) {
        const auto steps = Choreography(counter);
        const auto failed = static_cast<std::size_t>(dancerData->FailedTrack());
        // Steps and tracks were added in the same order, so the failed track's index also finds
        // its name.
        const std::string track = failed < steps.size() ? std::string(steps[failed].track) : "?";
        rt::platform::Log::Write("DANCE SKIPPED: TRACK " + track + " OF DANCE " + std::to_string(counter) +
                                 " HAS NO LENGTH, CARDS OR LAP TIME");
        if (callback) {
            callback();
        }
        return;
    }
    // Init builds the hidden cards and Run then shows them and starts the clock, so the order
    // matters.
    manager->Init(piles, dancerData);
    manager->Run(std::move(callback));
}

// Only begins the fly-out; the callback from Show runs when the cards have left.
void DanceIniter::Hide() {
    if (manager) {
        manager->DanceStop();
    }
}
