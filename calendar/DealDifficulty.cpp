/*
 * Finds the difficulty rating of a prepared deal and keeps the difficulty the player asks for.
 * Ratings are loaded on demand into a static cache with one slot per draw mode, and a slot is
 * reused while the settings still hold the same resource. Lookups by deck text go through that
 * cache, while the wanted level goes straight to the preference store.
 */
#include "calendar/DealDifficulty.h"

#include "calendar/DealRatings.h"
#include "persistence/GameSettings.h"
#include "persistence/TextAsset.h"
#include "runtime/platform/AssetNotFound.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/PreferenceStore.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using rt::platform::PreferenceStore;

// What was read for one resource; the resource text it was read for tells a swapped settings object apart.
struct Loaded {
    // Compared as an address only, never read through, so it may outlive the text it pointed to.
    const std::string* resource = nullptr;
    std::size_t size = 0;
    std::string name;
    std::optional<DealRatings> ratings;
};

std::array<Loaded, 2>& Cache() {
    static std::array<Loaded, 2> cache;
    return cache;
}

// The returned pointer leads into the slot, so it holds only until the slot is reloaded or Forget
// is called.
const DealRatings* Load(const TextAsset& deals, Loaded& slot) {
    const std::string* text = nullptr;
    try {
        text = &deals.Text();
    } catch (const rt::platform::AssetNotFound&) {
        return nullptr;
    }
    if (slot.resource == text && slot.size == text->size() && slot.name == deals.Name()) {
        return slot.ratings ? &*slot.ratings : nullptr;
    }
    // Filled before the ratings are read, so a missing or damaged file is remembered too and isn't
    // opened and logged again on each call.
    slot = Loaded{text, text->size(), deals.Name(), std::nullopt};
    // Without a resource name there is nothing to derive the ratings file's name from.
    if (deals.Name().empty()) {
        return nullptr;
    }
    const TextAsset file(DealRatings::NameFor(deals.Name()));
    try {
        // The checksum in the ratings file is compared with this resource text, so a well-formed
        // file for other deals also ends in the warning.
        slot.ratings = DealRatings::Parse(file.Text(), *text);
        if (!slot.ratings) {
            rt::platform::Log::Warn("DEAL RATINGS DAMAGED: " + file.Name() + " does not rate " + deals.Name());
        }
    } catch (const rt::platform::AssetNotFound&) {
        rt::platform::Log::Write("NO DEAL RATINGS: " + file.Name());
    }
    return slot.ratings ? &*slot.ratings : nullptr;
}

} // namespace

const DealRatings* DealDifficulty::Ratings(bool isOneCard) {
    const GameSettings& settings = GameSettings::Instance();
    return isOneCard ? Load(settings.textAssetOneCard, Cache()[0]) : Load(settings.textAssetThreeCards, Cache()[1]);
}

bool DealDifficulty::IsShown() {
    return Ratings(GameSettings::Instance().isOneCardSet) != nullptr;
}

int DealDifficulty::Of(const std::string& deckText) {
    const bool current = GameSettings::Instance().isOneCardSet;
    // A rating of 0 in the current mode's resource counts as not found, and the other mode is
    // tried.
    for (bool isOneCard : {current, !current}) {
        if (const DealRatings* ratings = Ratings(isOneCard)) {
            if (int rating = ratings->OfDeck(deckText); rating > 0) {
                return rating;
            }
        }
    }
    return 0;
}

// A stored value out of range reads as any deal: 7 gives 0 here, whereas SetWanted(7) stores 5.
int DealDifficulty::Wanted() {
    const int level = PreferenceStore::Current().GetInt(KEY_WANTED, ANY);
    return level >= ANY && level <= DealRatings::LEVELS ? level : ANY;
}

void DealDifficulty::SetWanted(int level) {
    PreferenceStore& store = PreferenceStore::Current();
    store.SetInt(KEY_WANTED, std::clamp(level, ANY, DealRatings::LEVELS));
    store.Save();
}

void DealDifficulty::Forget() {
    Cache() = {};
}
