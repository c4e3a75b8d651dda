/*
 * Builds a row of small cards under a parent and hooks their images and texts into a CardShow,
 * which then paints them with the chosen face set. Each card is laid out at full board size and
 * shrunk by its scale, so the board's own offsets and font size apply unchanged. The slots of the
 * CardShow must be filled before the face set is applied.
 */
#include "app/CardFacePreview.h"

#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"
#include "view/board/CardShow.h"
#include "view/board/CardTemplate.h"
#include "view/board/ImageSettings.h"

namespace {

constexpr int PREVIEW_CARDS = 3;
constexpr rt::Color SHADE{0, 0, 0, 0.25f};
constexpr float SHADE_DROP = 4.0f;

// Anchors at opposite corners with a zero size delta make the child follow its parent's size.
rt::GameObject* Stretched(const char* name, rt::GameObject* parent) {
    rt::GameObject* o = rt::GameObject::Create(name, parent);
    o->Transform().SetAnchors({0, 0}, {1, 1});
    o->Transform().SetSizeDelta({0, 0});
    return o;
}

// A box at a top corner of the card (column 0 left, 1 right), `inset` in from the corner.
rt::GameObject* Cornered(const char* name, rt::GameObject* parent, float anchorX, rt::Vector2 inset, rt::Vector2 size) {
    rt::GameObject* o = rt::GameObject::Create(name, parent);
    o->Transform().SetAnchors({anchorX, 1}, {anchorX, 1});
    o->Transform().SetPivot({anchorX, 1});
    o->Transform().SetSizeDelta(size);
    // Offsets run inwards from the corner and y grows upwards, so an inset of (8, 6) becomes (8,
    // -6) on the left and (-8, -6) on the right.
    o->Transform().SetAnchoredPosition({anchorX == 0 ? inset.x : -inset.x, -inset.y});
    return o;
}

template <class T>
T* Quiet(rt::GameObject* o) {
    T* c = o->AddComponent<T>();
    c->SetRaycastTarget(false);
    return c;
}

} // namespace

CardShow* CardFacePreview::Build(rt::GameObject* parent, int faceSet) {
    using C = CardTemplate;
    auto* show = parent->AddComponent<CardShow>();
    const rt::Rect room = parent->Transform().GetRect();
    // A parent whose rect has no height falls back to its size delta.
    const rt::Vector2 box = room.height > 0 ? rt::Vector2{room.width, room.height} : parent->Transform().SizeDelta();
    const float scale = box.y / C::CARD_SIZE.y;
    const float cardWidth = C::CARD_SIZE.x * scale;
    // Spreads the cards so that the last one ends at the right edge: a box 200 wide with cards 100
    // wide gives a step of 50, so the cards start at 0, 50 and 100 and overlap by half.
    const float step = (box.x - cardWidth) / (PREVIEW_CARDS - 1);
    for (int k = 0; k < PREVIEW_CARDS; ++k) {
        rt::GameObject* card = rt::GameObject::Create("PreviewCard", parent);
        card->Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
        card->Transform().SetPivot({0, 0.5f});
        card->Transform().SetSizeDelta(C::CARD_SIZE);
        card->Transform().SetLocalScale({scale, scale, 1});
        card->Transform().SetAnchoredPosition({step * static_cast<float>(k), 0});
        // The shadow is created before the face so that it is drawn beneath it.
        rt::GameObject* shadow = Stretched("Shadow", card);
        shadow->Transform().SetAnchoredPosition({0, -SHADE_DROP});
        Quiet<rt::Image>(shadow)->SetColor(SHADE);
        rt::GameObject* face = Stretched("Face", card);
        const auto index = static_cast<std::size_t>(k);
        show->cardBacks[index] = Quiet<rt::Image>(face);
        rt::Image* large = Quiet<rt::Image>(Stretched("Suit Large", face));
        large->SetPreserveAspect(true);
        show->cardLargeIcons[index] = large;
        auto* rank = Quiet<rt::Text>(Cornered("Rank", face, 0, C::RANK_TOP_LEFT, C::RANK_BOX));
        rank->SetFontSize(C::RANK_FONT_SIZE);
        rank->SetAlignment(rt::TextAnchor::MiddleLeft);
        rank->SetWrap(false);
        show->cardNumbersTMP[index] = rank;
        rt::Image* icon = Quiet<rt::Image>(Cornered("Suit Icon", face, 1, C::ICON_TOP_RIGHT, C::ICON_SIZE));
        icon->SetPreserveAspect(true);
        show->cardTopIcons[index] = icon;
    }
    const ImageSettings& images = ImageSettings::Instance();
    // An index outside the known face sets leaves the cards built but unpainted.
    if (faceSet >= 0 && static_cast<std::size_t>(faceSet) < images.cardFaceGroups.size()) {
        show->ModifiyCardShow(images.FaceGroup(faceSet));
    }
    return show;
}
