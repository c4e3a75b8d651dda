#include "view/board/CardShow.h"

#include "runtime/Button.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"

namespace {
// The preview shows a ten of diamonds, a queen of hearts and a king of clubs.
constexpr std::array<const char*, 3> PREVIEW_RANKS{"10", "Q", "K"};
} // namespace

void CardShow::SetUpButton(std::function<void()> action) {
    if (rt::Button* button = clicButton.Get()) {
        button->onClick.AddListener(std::move(action));
    }
}

void CardShow::CheckMarkState(bool state) {
    if (checkMark) {
        checkMark->gameObject->SetActive(state);
    }
}

void CardShow::ModifiyCardShow(const ImageSettings::CardFaceGroup& group) {
    for (auto& back : cardBacks) {
        if (back) {
            back->SetSprite(group.blankCard);
        }
    }
    for (std::size_t k = 0; k < PREVIEW_RANKS.size(); ++k) {
        if (rt::Text* rank = cardNumbersTMP[k].Get()) {
            rank->SetFont(group.font);
            // The preview's cards are of suits 0, 1 and 2: inked as the board inks them.
            rank->SetColor(group.RankColor(static_cast<int>(k)));
            rank->SetText(PREVIEW_RANKS[k]);
        }
        if (rt::Image* icon = cardTopIcons[k].Get()) {
            icon->SetSprite(group.suitLarge[k]);
        }
        if (rt::Image* large = cardLargeIcons[k].Get()) {
            large->SetSprite(group.suitLarge[k]);
            const rt::Vector2 sides = group.offsetSuitLarge[k];
            const rt::Vector2 topBottom = group.offsetTopBottomSuitLarge[k];
            large->transform->SetOffsetMin({sides.x, topBottom.y});
            large->transform->SetOffsetMax({-sides.y, -topBottom.x});
        }
    }
}
