#pragma once

#include "runtime/Vector2.h"

#include <memory>
#include <vector>

namespace Dance {

// One choreography of the win dance: the tracks it runs on, how many cards run on each and how long a lap
// takes. Cards go to the tracks in order: the first track takes cards 0 ... cardCount-1, the next the
// following ones. A track is a closed polygon in the dance area's normalised coordinates.
class DancerData {
public:
    using Points = std::vector<rt::Vector2>;

    void Add(std::shared_ptr<const Points> track, int cardCount, float circleTime);
    // Measures the tracks and starts every lap at 0. False when a track has no length, no cards or no lap
    // time; FailedTrack() then names the first such track.
    bool Init();
    int FailedTrack() const { return failedTrack; }

    // The point `normalize` (0 ... 1) of the way round a track; 1 is its first point again.
    rt::Vector2 CalculatePosition(int trackIndex, float normalize) const;
    // Where the track's cards stand when its lap is at `normalize`: evenly spread round the whole track, the
    // first card the one furthest ahead.
    std::vector<rt::Vector2> GetTrackPivots(int trackIndex, float normalize) const;
    void GetTrackPivots(int trackIndex, float normalize, std::vector<rt::Vector2>& pivots) const;
    void AddTimeToCircle(int trackIndex, float time);
    float NormalizeCircleTime(int trackIndex) const;

    int Count() const { return static_cast<int>(tracks.size()); }
    bool IsLoop(int trackIndex) const { return entries.at(Index(trackIndex)).isLoop; }
    const Points& Track(int trackIndex) const { return *tracks.at(Index(trackIndex)); }
    int CardCount(int trackIndex) const { return entries.at(Index(trackIndex)).cardCount; }
    float TrackLength(int trackIndex) const { return entries.at(Index(trackIndex)).trackLength; }

private:
    struct Entry {
        int cardCount = 0;
        float circleTime = 0;
        std::vector<float> trackDeltaNode;
        float trackLength = 0;
        float currentTime = 0;
        bool isLoop = false;
    };

    static std::size_t Index(int trackIndex) { return static_cast<std::size_t>(trackIndex); }

    std::vector<std::shared_ptr<const Points>> tracks;
    std::vector<Entry> entries;
    int failedTrack = -1;
};

} // namespace Dance
