/*
 * Loads the dance tracks from JSON and hands them out as shared, read-only point lists. Shared
 * fills a single held pointer on first use through FromJson, and SetInstance replaces it. The
 * position of a name in TrackNames is the position of its points in `tracks`, which ties parsing
 * and lookup together.
 */
#include "view/board/AnimationSettings.h"

#include "runtime/platform/AssetNotFound.h"
#include "runtime/platform/JsonRecord.h"
#include "runtime/platform/TextResource.h"

#include <algorithm>

namespace {

using rt::platform::Json;

// A static inside a function is built at first use, so it is ready even for calls made during
// start-up. The reference lets callers replace the pointer itself.
std::shared_ptr<AnimationSettings>& Held() {
    static std::shared_ptr<AnimationSettings> held;
    return held;
}

// One empty list stands for every track without points, so lookups by name answer a list and not
// null.
const std::shared_ptr<const AnimationSettings::Points>& Empty() {
    static const auto empty = std::make_shared<const AnimationSettings::Points>();
    return empty;
}

} // namespace

// The order is the index used by TrackAt, and the spelling must match the asset exactly: a name
// changed on one side only leaves that track empty. Dropping a name still compiles and leaves a
// blank entry at the end.
const std::array<std::string_view, AnimationSettings::TRACK_COUNT>& AnimationSettings::TrackNames() {
    static constexpr std::array<std::string_view, TRACK_COUNT> names{
        "TriangleUp",         "TriangleDown",       "LeftArrow",          "RightArrow",    "CenterCircl",
        "Perimetre",          "Star",               "Perimetre2",         "Perimetre3",    "Perimetre4",
        "PerTraingles1",      "PerTraingles2",      "PerTraingles3",      "PerTraingles4", "ScheduleTraingles1",
        "ScheduleTraingles2", "ScheduleTraingles3", "ScheduleTraingles4", "ScheduleUp",    "ScheduleDown",
        "OECDCircl",          "OECDArrow1",         "OECDArrow2",         "VerLine",       "HorLine",
        "MountUp",            "MountDown",          "Fountain",           "MalteseCross1", "MalteseCross2",
        "MalteseCross3",      "MalteseCross4",      "BigMalCross1",       "BigMalCross2",  "BigMalCross3",
        "BigMalCross4",       "CirclVerHor1",       "CirclVer2",          "CirclHor3",     "LiliyaLeft1",
        "LiliyaRight2",       "LiliyaCentr3",       "LiliyaHor4",         "CirclLines1",   "CirclLines2",
        "CirclLines3",        "CirclLines4",        "CirclLines5",        "CirclLines6",   "CirclLines7",
        "CirclLines8",        "CirclLines9",        "Atom1",              "Atom2",         "Atom3",
        "Atom4",              "Triquctrum1",        "Triquctrum2",        "Triquctrum3",   "Triquctrum4",
        "Circulation",        "FourSquare1",        "FourSquare2",        "FourSquare3",   "FourSquare4",
        "QuadroStar1",        "QuadroStar2",        "QuadroStar3",        "Labirint1",     "Labirint2",
        "Magendovid1",        "Magendovid2",        "Hurt1",              "Hurt2",         "Peak1",
        "Peak2",              "Cross1",             "Cross2",             "Cross3",        "Cross4",
        "ThreeCross"};
    return names;
}

AnimationSettings::AnimationSettings() {
    tracks.fill(Empty());
}

// The reference lasts only as long as the settings are held; code that must outlive a SetInstance
// should keep the pointer from Shared.
AnimationSettings& AnimationSettings::Instance() {
    return *Shared();
}

std::shared_ptr<AnimationSettings> AnimationSettings::Shared() {
    auto& held = Held();
    if (!held) {
        auto text = rt::platform::TextResource::TryLoad(ASSET_NAME);
        if (!text) {
            throw rt::platform::AssetNotFound(ASSET_NAME);
        }
        // Assigned only after parsing succeeds, so after a failure the next call tries again.
        held = FromJson(*text);
    }
    return held;
}

void AnimationSettings::SetInstance(std::shared_ptr<AnimationSettings> settings) {
    Held() = std::move(settings);
}

std::shared_ptr<AnimationSettings> AnimationSettings::FromJson(std::string_view text) {
    const Json json = Json::parse(text);
    rt::platform::JsonRecord::ExpectObject(json);
    auto settings = std::make_shared<AnimationSettings>();
    // A missing key throws here and below. The settings are still local then, so nobody sees them
    // half filled.
    const Json& list = json.at("tracks");
    for (const Json& entry : list) {
        const auto name = entry.at("name").get<std::string>();
        const auto& names = TrackNames();
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end()) {
            // Unknown names are passed over before their points are read, so their contents are
            // not checked.
            continue;
        }
        Points points;
        for (const Json& p : entry.at("points")) {
            // Both coordinates are checked before they are narrowed to float. Values after the
            // second are ignored.
            rt::platform::JsonRecord::ExpectFits<float>(p.at(0));
            rt::platform::JsonRecord::ExpectFits<float>(p.at(1));
            points.emplace_back(p.at(0).get<float>(), p.at(1).get<float>());
        }
        // "Star" is the seventh name, so its points go to index 6. If a name occurs twice, the
        // later entry wins.
        settings->tracks[static_cast<std::size_t>(found - names.begin())] =
            std::make_shared<const Points>(std::move(points));
    }
    return settings;
}

// Searches the names from the start on each call. The returned pointer keeps the points alive even
// after the settings are replaced.
std::shared_ptr<const AnimationSettings::Points> AnimationSettings::Track(std::string_view name) const {
    const auto& names = TrackNames();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? Empty() : tracks[static_cast<std::size_t>(found - names.begin())];
}
