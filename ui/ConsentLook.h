/*
 * Holds the measurements and texts from which the consent panel is laid out. Positions count from
 * the centre of the parent, with y upward, while the two button rows are measured from the panel's
 * bottom.
 */
#pragma once

#include "runtime/Color.h"
#include "runtime/Vector2.h"

// The consent layer's sizes and words, in canvas units of the 1080 x 1920 reference screen.
struct ConsentLook {
    static constexpr rt::Vector2 PANEL{1000, 1320};
    static constexpr const char* PANEL_PICTURE = "ui/panel-consent.svg";
    static constexpr float HEADER_HEIGHT = 170.0f;
    static constexpr int BODY_SIZE = 34;
    static constexpr rt::Vector2 BODY_BOX{900, 380};
    // With a height of 380 the text spans 460 down to 80, just under the header, which ends at 660
    // - 170 = 490.
    static constexpr float BODY_Y = 270.0f;
    static constexpr rt::Vector2 ROW{900, 150};
    static constexpr float FIRST_ROW_Y = 0.0f;
    // Rows 150 high leave a gap of 15. Two rows end at -240, above the privacy link that starts at
    // -270; a third would overlap it.
    static constexpr float ROW_STEP = 165.0f;
    static constexpr int ROW_TITLE_SIZE = 40;
    static constexpr int ROW_TEXT_SIZE = 30;
    static constexpr rt::Vector2 ROW_TEXT_BOX{680, 54};
    static constexpr float ROW_TEXT_X = -90.0f;
    static constexpr float ROW_TITLE_Y = 28.0f;
    static constexpr float ROW_DESCRIPTION_Y = -30.0f;
    static constexpr rt::Vector2 SWITCH{150, 80};
    // The switch begins at 340 - 75 = 265 and the texts end at -90 + 340 = 250.
    static constexpr float SWITCH_X = 340.0f;
    static constexpr float PRIVACY_Y = -300.0f;
    static constexpr rt::Vector2 PRIVACY_BOX{600, 60};
    static constexpr int PRIVACY_SIZE = 34;
    static constexpr rt::Color PRIVACY_COLOR{0.55f, 0.75f, 1.0f, 1.0f};
    static constexpr float ANSWER_ROW_FROM_BOTTOM = 190.0f;
    static constexpr float SAVE_ROW_FROM_BOTTOM = 50.0f;

    static constexpr const char* TITLE = "Your privacy";
    static constexpr const char* BODY =
        "This game is free because it shows ads. With your consent, our ad partner may use this device's "
        "advertising identifier to choose ads that suit you and to measure them; without it, you still see ads, "
        "only not personalised. Analytics, if you allow it, counts how the game is played (screens, length of "
        "play, errors) so we can make it better. You can change your answer at any time in Settings.";
    static constexpr const char* PRIVACY_TEXT = "Read our privacy policy";
};
