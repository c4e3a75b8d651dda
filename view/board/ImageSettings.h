#pragma once

#include "runtime/Color.h"
#include "runtime/Font.h"
#include "runtime/Sprite.h"
#include "runtime/Vector2.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The shared picture settings: every card face style, and the card backs, table backgrounds, face style icons
// and medals. Read from the asset "ImageSettings.json", whose pictures are paths under the assets folder.
class ImageSettings {
public:
    using Picture = std::shared_ptr<rt::Sprite>;

    // One card face style.
    struct CardFaceGroup {
        std::string nameGroup;
        std::vector<Picture> numbers;
        Picture blankCard;
        std::array<Picture, 4> suitLarge;
        std::vector<float> rotationZSuit;
        std::array<rt::Vector2, 4> offsetSuitLarge{};
        std::array<rt::Vector2, 4> offsetTopBottomSuitLarge{};
        rt::Font font;
        std::vector<std::pair<float, rt::Color>> colorGradient;
        rt::Color colorRed{1, 1, 1, 1};
        rt::Color colorBlack{1, 1, 1, 1};
        bool useIconColor = false;
        std::vector<Picture> JQKIcons;
        // The rank's ink per suit, for a style whose suits each have their own colour (four entries); without
        // them red suits take colorRed and black ones colorBlack.
        std::vector<rt::Color> suitColors;
        // The corner index's size in card units: the rank's font size and the suit icons' side; 0 keeps the
        // card template's.
        int rankFontSize = 0;
        float suitIconSize = 0;

        rt::Color RankColor(int suit) const {
            if (suitColors.size() == 4 && suit >= 0 && suit < 4) {
                return suitColors[static_cast<std::size_t>(suit)];
            }
            return suit == 0 || suit == 1 ? colorRed : colorBlack;
        }
    };

    static constexpr const char* ASSET_NAME = "ImageSettings.json";

    std::vector<CardFaceGroup> cardFaceGroups;
    std::vector<Picture> background;
    std::vector<Picture> backgroundPortrait;
    std::vector<Picture> cardbackHiResolurion;
    std::vector<Picture> cardFacesIcon;
    std::vector<Picture> medal;

    // The shared settings, read on first use; throws rt::platform::AssetNotFound ("Asset can't found") when
    // the asset is missing.
    static ImageSettings& Instance();
    // Puts settings in place of the held ones; none makes the next Instance() read the asset again.
    static void SetInstance(std::shared_ptr<ImageSettings> settings);
    // Throws on text that is not the settings' JSON.
    static std::shared_ptr<ImageSettings> FromJson(std::string_view json);

    // The choices of a fresh settings record.
    static constexpr int DEFAULT_CARD_FACES = 1;
    static constexpr int DEFAULT_CARD_BACK = 0;
    static constexpr int DEFAULT_BACKGROUND = 0;

    // A stored choice as an index into a list of `count`: one outside the list (a damaged or older record) is
    // the default choice, or the first when the list is shorter still.
    static int Choice(int stored, std::size_t count, int fallback);
    int FaceChoice(int stored) const { return Choice(stored, cardFaceGroups.size(), DEFAULT_CARD_FACES); }
    int BackChoice(int stored) const { return Choice(stored, cardbackHiResolurion.size(), DEFAULT_CARD_BACK); }
    int BackgroundChoice(int stored) const { return Choice(stored, background.size(), DEFAULT_BACKGROUND); }

    // Lookups by a stored choice, through the fall-back above; an empty list is a fault of the asset
    // (std::out_of_range).
    const CardFaceGroup& FaceGroup(int stored) const {
        return cardFaceGroups.at(static_cast<std::size_t>(FaceChoice(stored)));
    }
    const Picture& CardBack(int stored) const {
        return cardbackHiResolurion.at(static_cast<std::size_t>(BackChoice(stored)));
    }
    const Picture& Background(int stored) const {
        return background.at(static_cast<std::size_t>(BackgroundChoice(stored)));
    }
    const Picture& BackgroundPortrait(int stored) const {
        return backgroundPortrait.at(static_cast<std::size_t>(Choice(stored, backgroundPortrait.size(), DEFAULT_BACKGROUND)));
    }
};
