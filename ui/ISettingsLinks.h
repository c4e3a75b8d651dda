#pragma once

#include "runtime/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class GameObject;
} // namespace rt

// What the settings, theme and help screens ask of the parts of the game that sit above them: the sound
// effects, the board, the stage manager and flow dispatcher, the HUD, the picture settings and the review
// service. Until the table scene puts its own links in place every call does nothing and knows no pictures.
class ISettingsLinks {
public:
    using Picture = std::shared_ptr<rt::Sprite>;

    virtual ~ISettingsLinks() = default;

    // The rising and falling switch sounds (they play only while the sound setting is on).
    virtual void PlayUp() {}
    virtual void PlayDown() {}

    // Whether a board exists, and its display settings refreshed from the settings object.
    virtual bool HasBoard() { return false; }
    virtual void UpdateViewSettings() {}
    // Every card of the board redrawn in the chosen face set.
    virtual void ChangeCardFace() {}
    // The running game no longer offers auto-complete by itself.
    virtual void ClearAutoCompletePermission() {}
    // The daily challenge being played dealt again from its start.
    virtual void RestartDailyChallenge() {}
    // The flow starts a new game when a settings change asked for one.
    virtual void FromSettingsToGame() {}
    // The running game's score, and the HUD's read-out of it, set to 0.
    virtual void ResetRunningScore() {}
    // The store review prompt.
    virtual void PopUpReviewApp() {}
    // The privacy consent layer again, its answer applied as at start-up.
    virtual void ShowConsentLayer() {}

    // The pictures of the theme choices, in the order of their stored indices.
    virtual std::vector<Picture> Backgrounds() { return {}; }
    virtual std::vector<Picture> CardBacks() { return {}; }
    // The names of the face sets.
    virtual std::vector<std::string> CardFaceSets() { return {}; }
    // Draws the three-card preview of face set `index` filling `parent`.
    virtual void MakeCardFacePreview(rt::GameObject* /*parent*/, int /*index*/) {}

    static ISettingsLinks& Current();
    // Puts `links` in place (none: the do-nothing links) and hands back the previous ones.
    static std::unique_ptr<ISettingsLinks> Replace(std::unique_ptr<ISettingsLinks> links);
};
