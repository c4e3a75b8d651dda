#pragma once

#include "runtime/Vector2.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The shapes of the win dance: 81 closed tracks, each a list of points in the dance area's normalised
// coordinates ((0, 0) the area's lower-left corner, (1, 1) its upper-right). A track runs from its last point
// back to its first. Read from the asset "AnimationSettings.json", written by tools/dancetracks/generate.py.
class AnimationSettings {
public:
    using Points = std::vector<rt::Vector2>;
    static constexpr const char* ASSET_NAME = "AnimationSettings.json";
    static constexpr std::size_t TRACK_COUNT = 81;
    // The tracks in the asset's field order.
    static const std::array<std::string_view, TRACK_COUNT>& TrackNames();

    // Every track empty.
    AnimationSettings();

    // The shared settings, read on first use and kept; throws rt::platform::AssetNotFound ("Asset can't
    // found") when the asset is missing.
    static AnimationSettings& Instance();
    static std::shared_ptr<AnimationSettings> Shared();
    // Puts settings in place of the held ones (tests); none makes the next Instance() read the asset again.
    static void SetInstance(std::shared_ptr<AnimationSettings> settings);
    // Throws on text that is not the settings' JSON. A track the text does not name stays empty.
    static std::shared_ptr<AnimationSettings> FromJson(std::string_view json);

    // The points of a track by its name, shared with every choreography that runs on it; an unknown name
    // answers an empty track.
    std::shared_ptr<const Points> Track(std::string_view name) const;
    // By field order.
    std::shared_ptr<const Points> TrackAt(std::size_t index) const { return tracks.at(index); }

private:
    std::array<std::shared_ptr<const Points>, TRACK_COUNT> tracks;
};
