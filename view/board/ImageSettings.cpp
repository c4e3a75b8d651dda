/*
 * Turns a JSON text into the lists of card faces, backs, backgrounds, icons and medals, and keeps
 * one such object for the whole program. Instance() loads and parses the asset when nothing is
 * held, and SetInstance swaps the held object. FromJson creates one map from path to sprite and
 * hands it down through the picture readers, so a path named in several lists yields one sprite
 * object within that parse. Missing members leave the structs' defaults or an empty list.
 */
#include "view/board/ImageSettings.h"

#include "runtime/platform/AssetNotFound.h"
#include "runtime/platform/JsonRecord.h"
#include "runtime/platform/TextResource.h"

#include <map>

namespace {

using rt::platform::Json;

// The pointer is created on the first call, so the order in which static objects are set up does
// not matter.
std::shared_ptr<ImageSettings>& Held() {
    static std::shared_ptr<ImageSettings> held;
    return held;
}

// One sprite per picture path, so every card drawing the same picture shares the backend's cache entry.
ImageSettings::Picture PictureOf(const Json& value, std::map<std::string, ImageSettings::Picture>& pictures) {
    // An entry that is not a string, or is an empty one, becomes a null picture instead of an
    // error.
    if (!value.is_string() || value.get<std::string>().empty()) {
        return nullptr;
    }
    const std::string path = value.get<std::string>();
    // operator[] inserts a null pointer for a new path, which the test below takes as "not loaded
    // yet".
    auto& picture = pictures[path];
    if (!picture) {
        picture = rt::Sprite::FromAsset(path);
        picture->SetName(path);
    }
    return picture;
}

// Null pictures stay in the list, so result index i is entry i of the JSON array. A missing
// member, or one that is not an array, gives an empty list.
std::vector<ImageSettings::Picture> PicturesOf(const Json& json, const char* member,
                                               std::map<std::string, ImageSettings::Picture>& pictures) {
    std::vector<ImageSettings::Picture> list;
    if (auto found = json.find(member); found != json.end() && found->is_array()) {
        for (const Json& item : *found) {
            list.push_back(PictureOf(item, pictures));
        }
    }
    return list;
}

rt::Vector2 VectorOf(const Json& json) {
    return {json.value("x", 0.0f), json.value("y", 0.0f)};
}

// A missing channel takes the fallback's own: {"a": 0.5} over a white fallback gives 1, 1, 1, 0.5.
rt::Color ColorOf(const Json& json, rt::Color fallback) {
    if (!json.is_object()) {
        return fallback;
    }
    return {json.value("r", fallback.r), json.value("g", fallback.g), json.value("b", fallback.b),
            json.value("a", fallback.a)};
}

// Entries past N are ignored and missing ones leave the old values: two entries for N = 4 leave
// out[2] and out[3] untouched.
template <std::size_t N>
void FillVectors(const Json& json, const char* member, std::array<rt::Vector2, N>& out) {
    if (auto found = json.find(member); found != json.end() && found->is_array()) {
        for (std::size_t i = 0; i < N && i < found->size(); ++i) {
            out[i] = VectorOf((*found)[i]);
        }
    }
}

ImageSettings::CardFaceGroup GroupOf(const Json& json,
                                     std::map<std::string, ImageSettings::Picture>& pictures) {
    ImageSettings::CardFaceGroup group;
    group.nameGroup = json.value("nameGroup", std::string());
    group.numbers = PicturesOf(json, "numbers", pictures);
    if (auto found = json.find("blankCard"); found != json.end()) {
        group.blankCard = PictureOf(*found, pictures);
    }
    const auto suits = PicturesOf(json, "suitLarge", pictures);
    for (std::size_t i = 0; i < group.suitLarge.size() && i < suits.size(); ++i) {
        group.suitLarge[i] = suits[i];
    }
    if (auto found = json.find("rotationZSuit"); found != json.end() && found->is_array()) {
        for (const Json& r : *found) {
            rt::platform::JsonRecord::ExpectFits<float>(r);
            group.rotationZSuit.push_back(r.get<float>());
        }
    }
    FillVectors(json, "offsetSuitLarge", group.offsetSuitLarge);
    FillVectors(json, "offsetTopBottomSuitLarge", group.offsetTopBottomSuitLarge);
    if (auto found = json.find("font"); found != json.end() && found->is_string()) {
        group.font = rt::Font{found->get<std::string>()};
    }
    if (auto found = json.find("colorGradient"); found != json.end() && found->is_array()) {
        for (const Json& key : *found) {
            group.colorGradient.emplace_back(key.value("time", 0.0f),
                                             ColorOf(key.value("color", Json()), {}));
        }
    }
    // A missing colour arrives as a null Json, which ColorOf answers with the fallback, here the
    // struct's white.
    group.colorRed = ColorOf(json.value("colorRed", Json()), group.colorRed);
    group.colorBlack = ColorOf(json.value("colorBlack", Json()), group.colorBlack);
    group.useIconColor = json.value("useIconColor", false);
    group.JQKIcons = PicturesOf(json, "JQKIcons", pictures);
    // Must follow the reading of colorBlack, which fills in for suit colours that are incomplete
    // or not objects.
    if (auto found = json.find("suitColors"); found != json.end() && found->is_array()) {
        for (const Json& colour : *found) {
            group.suitColors.push_back(ColorOf(colour, group.colorBlack));
        }
    }
    group.rankFontSize = json.value("rankFontSize", 0);
    group.suitIconSize = json.value("suitIconSize", 0.0f);
    return group;
}

} // namespace

ImageSettings& ImageSettings::Instance() {
    auto& held = Held();
    // If loading or parsing throws, the pointer stays null and the next call tries again.
    if (!held) {
        // Load names the file and the folders searched when it is not there.
        held = FromJson(rt::platform::TextResource::Load(ASSET_NAME));
    }
    return *held;
}

void ImageSettings::SetInstance(std::shared_ptr<ImageSettings> settings) {
    Held() = std::move(settings);
}

std::shared_ptr<ImageSettings> ImageSettings::FromJson(std::string_view text) {
    const Json json = Json::parse(text);
    rt::platform::JsonRecord::ExpectObject(json);
    auto settings = std::make_shared<ImageSettings>();
    // Lives for this parse alone; the sprites live on through the lists that share them.
    std::map<std::string, Picture> pictures;
    if (auto found = json.find("cardFaceGroups"); found != json.end() && found->is_array()) {
        for (const Json& group : *found) {
            settings->cardFaceGroups.push_back(GroupOf(group, pictures));
        }
    }
    settings->background = PicturesOf(json, "background", pictures);
    settings->backgroundPortrait = PicturesOf(json, "backgroundPortrait", pictures);
    settings->cardbackHiResolurion = PicturesOf(json, "cardbackHiResolurion", pictures);
    settings->cardFacesIcon = PicturesOf(json, "cardFacesIcon", pictures);
    settings->medal = PicturesOf(json, "medal", pictures);
    return settings;
}

// With count 3 and fallback 1, a stored 7 gives 1; with count 1 it gives 0. An empty list also
// gives 0, which at() in the lookups then rejects.
int ImageSettings::Choice(int stored, std::size_t count, int fallback) {
    const auto inList = [count](int index) { return index >= 0 && static_cast<std::size_t>(index) < count; };
    if (inList(stored)) {
        return stored;
    }
    return inList(fallback) ? fallback : 0;
}
