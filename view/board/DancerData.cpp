/*
 * Measures closed tracks and spreads cards evenly along them as their laps advance. Tracks and
 * their entries are parallel lists, filled by Add and measured by Init, which must succeed before
 * positions or lap fractions are asked for. Each frame then adds time, reads the lap fraction and
 * turns it into card points.
 */
#include "view/board/DancerData.h"

#include <algorithm>
#include <cmath>

namespace Dance {

void DancerData::Add(std::shared_ptr<const Points> track, int cardCount, float circleTime) {
    // An empty list stands in for null, so the indices stay aligned and Init can report the track.
    tracks.push_back(track ? std::move(track) : std::make_shared<const Points>());
    Entry entry;
    entry.cardCount = cardCount;
    entry.circleTime = circleTime;
    entries.push_back(std::move(entry));
}

bool DancerData::Init() {
    failedTrack = -1;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        Entry& entry = entries[t];
        entry.trackDeltaNode.assign(tracks[t]->size(), 0.0f);
        entry.trackLength = 0;
        entry.currentTime = 0;
        entry.isLoop = false;
        const Points& points = *tracks[t];
        if (entry.cardCount > 0) {
            for (std::size_t i = 0; i < points.size(); ++i) {
                // The modulo adds the closing edge from the last point to the first: a unit square
                // measures 4, not 3.
                const rt::Vector2 d = points[(i + 1) % points.size()] - points[i];
                entry.trackDeltaNode[i] = std::sqrt(d.x * d.x + d.y * d.y);
                entry.trackLength += entry.trackDeltaNode[i];
            }
        }
        if (failedTrack < 0 && (entry.trackLength <= 0 || entry.cardCount <= 0 || entry.circleTime <= 0)) {
            failedTrack = static_cast<int>(t);
        }
    }
    return failedTrack < 0;
}

// Walks the edges until the distance falls within one. On a unit square, 0.375 gives distance 1.5,
// which is the middle of the second edge.
rt::Vector2 DancerData::CalculatePosition(int trackIndex, float normalize) const {
    const Entry& entry = entries.at(Index(trackIndex));
    const Points& points = *tracks.at(Index(trackIndex));
    const float distance = entry.trackLength * normalize;
    float before = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float segment = entry.trackDeltaNode[i];
        const float end = before + segment;
        if (end >= distance) {
            const float t = segment > 0 ? std::clamp((distance - before) / segment, 0.0f, 1.0f) : 0.0f;
            const rt::Vector2 from = points[i];
            const rt::Vector2 to = points[(i + 1) % points.size()];
            return from + (to - from) * t;
        }
        before = end;
    }
    return {0, 0};
}

std::vector<rt::Vector2> DancerData::GetTrackPivots(int trackIndex, float normalize) const {
    std::vector<rt::Vector2> pivots;
    GetTrackPivots(trackIndex, normalize, pivots);
    return pivots;
}

void DancerData::GetTrackPivots(int trackIndex, float normalize, std::vector<rt::Vector2>& pivots) const {
    const int n = entries.at(Index(trackIndex)).cardCount;
    pivots.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        // Spots past the end wrap round: with four cards at 0.5, the last offset gives 1.25 and so
        // 0.25.
        float at = normalize + static_cast<float>(i) / static_cast<float>(n);
        if (at > 1) {
            at -= 1;
        }
        // Reversed: the first card is the one furthest ahead.
        pivots[static_cast<std::size_t>(n - 1 - i)] = CalculatePosition(trackIndex, at);
    }
}

void DancerData::AddTimeToCircle(int trackIndex, float time) {
    Entry& entry = entries.at(Index(trackIndex));
    entry.currentTime += time;
    if (entry.currentTime > entry.circleTime) {
        // Removes all whole laps at once, so a long frame is no problem: 12 seconds on a 5-second
        // lap leave 2.
        entry.currentTime -= std::floor(entry.currentTime / entry.circleTime) * entry.circleTime;
        entry.isLoop = true;
    }
}

float DancerData::NormalizeCircleTime(int trackIndex) const {
    const Entry& entry = entries.at(Index(trackIndex));
    // Init has rejected lap times of zero or less, which keeps this division valid.
    return entry.currentTime / entry.circleTime;
}

} // namespace Dance
