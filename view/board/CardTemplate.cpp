/*
 * Assembles card objects from code. Build makes a playable card with its components and effects,
 * BuildDanceCard a face without the rest, and both get the face from AddFace, so the two look
 * alike. The small helpers at the top fix how a part is anchored and whether it takes touches.
 * Parts that are shown on occasion are created here too, but switched off.
 */
#include "view/board/CardTemplate.h"

#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/ParticleSystem.h"
#include "runtime/Text.h"
#include "view/board/BlinkEffect.h"
#include "view/board/CardImage.h"
#include "view/board/CardItem.h"
#include "view/board/CardMove.h"
#include "view/board/CardShakerAnim.h"
#include "view/board/HightlightEffect.h"
#include "view/board/SaluteAnimator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Both overlay colours are translucent, so the card stays readable beneath them.
constexpr rt::Color HIGHLIGHT_COLOR{1.0f, 0.86f, 0.3f, 0.45f};
constexpr rt::Color BLINK_COLOR{1.0f, 1.0f, 0.7f, 0.6f};

rt::GameObject* Stretched(const char* name, rt::GameObject* parent) {
    rt::GameObject* o = rt::GameObject::Create(name, parent);
    // Anchored to opposite corners with zero offsets, the child always has its parent's size.
    o->Transform().SetAnchors({0, 0}, {1, 1});
    o->Transform().SetOffsetMin({0, 0});
    o->Transform().SetOffsetMax({0, 0});
    return o;
}

// A box of `size` whose corner sits `inset` in from the parent's upper-left (anchorX 0) or upper-right (1).
rt::GameObject* Cornered(const char* name, rt::GameObject* parent, float anchorX, rt::Vector2 inset,
                         rt::Vector2 size) {
    rt::GameObject* o = rt::GameObject::Create(name, parent);
    o->Transform().SetAnchors({anchorX, 1}, {anchorX, 1});
    // The pivot is the same corner as the anchor, so the box extends from there into the parent
    // whatever its size.
    o->Transform().SetPivot({anchorX, 1});
    o->Transform().SetSizeDelta(size);
    // The y axis points up and insets count inwards, so y is negated, and x too on the right side:
    // the suit icon's inset of 16, 3 becomes -16, -3, while the rank's 10, 1 becomes 10, -1.
    o->Transform().SetAnchoredPosition({anchorX == 0 ? inset.x : -inset.x, -inset.y});
    return o;
}

template <class T>
T* Quiet(rt::GameObject* o) {
    // Decorations ignore touches, so they cannot take a press meant for the card beneath them.
    T* graphic = o->AddComponent<T>();
    graphic->SetRaycastTarget(false);
    return graphic;
}

// A soft-edged rounded rectangle, stretched under a lifted card as its shadow; made once.
std::shared_ptr<rt::Sprite> ShadowPicture() {
    static const std::shared_ptr<rt::Sprite> picture = [] {
        constexpr int W = 54;
        constexpr int H = 74;
        constexpr float SOFT = 5.0f;
        constexpr float CORNER = 6.0f;
        // Starting from zero leaves the colour bytes black; the loop fills in just the alpha byte.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(W * H * 4), 0);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                // Distance inside the rounded rectangle inset by SOFT, as a fade over SOFT pixels.
                const float px = std::max(0.0f, std::fabs(static_cast<float>(x) + 0.5f - W / 2.0f) -
                                                    (W / 2.0f - SOFT - CORNER));
                const float py = std::max(0.0f, std::fabs(static_cast<float>(y) + 0.5f - H / 2.0f) -
                                                    (H / 2.0f - SOFT - CORNER));
                // This is the distance to the rounded edge, negative inside it. In the middle row
                // the last column gives px = 26.5 - 16 = 10.5 and py = 0, so outside is 4.5, fade
                // 0.1 and alpha 2. At the centre outside is -6, and the clamp keeps fade at 1.
                const float outside = std::sqrt(px * px + py * py) - CORNER;
                const float fade = std::clamp(1.0f - outside / SOFT, 0.0f, 1.0f);
                // Squaring the fade makes the shadow thin out quickly near the edge and end
                // softly.
                pixels[static_cast<std::size_t>((y * W + x) * 4 + 3)] =
                    static_cast<std::uint8_t>(255 * fade * fade);
            }
        }
        return rt::Sprite::FromPixels(W, H, std::move(pixels));
    }();
    return picture;
}

} // namespace

rt::GameObject* CardTemplate::AddShadow(rt::GameObject* root) {
    rt::GameObject* shadow = Stretched("Shadow", root);
    // With a spread of 12 and a drop of 9 the shadow reaches 12 units past each side, 21 below the
    // card and 3 above it.
    shadow->Transform().SetOffsetMin({-SHADOW_SPREAD, -SHADOW_SPREAD - SHADOW_DROP});
    shadow->Transform().SetOffsetMax({SHADOW_SPREAD, SHADOW_SPREAD - SHADOW_DROP});
    auto* shade = Quiet<rt::Image>(shadow);
    shade->SetSprite(ShadowPicture());
    shade->SetColor({0, 0, 0, SHADOW_ALPHA});
    return shadow;
}

rt::Image* CardTemplate::AddFace(rt::GameObject* root, CardImage* face) {
    rt::GameObject* faceObject = Stretched("Face", root);
    // The background is deliberately not made with Quiet: it is the one part of the face whose
    // touch setting is left to the caller, and BuildDanceCard switches it off.
    auto* faceImage = faceObject->AddComponent<rt::Image>();
    face->blankCard = faceImage;
    face->suitMain = Quiet<rt::Image>(Stretched("Suit Large", faceObject));
    face->suitMain->SetPreserveAspect(true);
    face->jqkImage = Quiet<rt::Image>(Stretched("Court", faceObject));
    // The court picture and the suit name start hidden. The suit name shares its corner with the
    // rank, so showing both would overlap them.
    face->jqkImage->gameObject->SetActive(false);
    auto* rank = Quiet<rt::Text>(Cornered("Rank", faceObject, 0, RANK_TOP_LEFT, RANK_BOX));
    rank->SetFontSize(RANK_FONT_SIZE);
    rank->SetAlignment(rt::TextAnchor::MiddleLeft);
    rank->SetWrap(false);
    face->numberRank = rank;
    face->iconSuit = Quiet<rt::Image>(Cornered("Suit Icon", faceObject, 1, ICON_TOP_RIGHT, ICON_SIZE));
    face->iconSuit->SetPreserveAspect(true);
    // The index suit starts 1 + 38 + 2 = 41 units below the card's top, just under the rank box
    // and flush with its left edge.
    face->indexSuit = Quiet<rt::Image>(
        Cornered("Suit Index", faceObject, 0, {RANK_TOP_LEFT.x, RANK_TOP_LEFT.y + RANK_BOX.y + INDEX_SUIT_GAP}, ICON_SIZE));
    face->indexSuit->SetPreserveAspect(true);
    face->suitName = Quiet<rt::Image>(Cornered("Suit Name", faceObject, 0, RANK_TOP_LEFT, ICON_SIZE));
    face->suitName->gameObject->SetActive(false);
    return faceImage;
}

rt::GameObject* CardTemplate::BuildDanceCard(rt::GameObject* parent) {
    rt::GameObject* root = rt::GameObject::Create("Dance card", parent);
    root->Transform().SetSizeDelta(CARD_SIZE);
    auto* face = root->AddComponent<CardImage>();
    face->prevCardItem = true;
    // No shadow: 52 soft shadows stretched every frame would cost a CPU renderer more than the cards
    // themselves; the faces' own border sets overlapping cards apart. The dance's cards only fly: the touch
    // catcher above them takes the taps.
    AddFace(root, face)->SetRaycastTarget(false);
    return root;
}

CardItem* CardTemplate::Build(rt::GameObject* parent) {
    rt::GameObject* root = rt::GameObject::Create("Card", parent);
    root->Transform().SetSizeDelta(CARD_SIZE);
    auto* card = root->AddComponent<CardItem>();
    auto* face = root->AddComponent<CardImage>();

    rt::GameObject* shadow = AddShadow(root);
    card->faceImage = AddFace(root, face);

    rt::GameObject* backObject = Stretched("Back", root);
    card->backImage = backObject->AddComponent<rt::Image>();

    rt::GameObject* highlight = Stretched("Highlight", root);
    Quiet<rt::Image>(highlight)->SetColor(HIGHLIGHT_COLOR);
    card->highlightEffect = highlight->AddComponent<HightlightEffect>();
    // The effect objects exist from the start but stay inactive, so a new card shows neither
    // overlay.
    highlight->SetActive(false);
    rt::GameObject* blink = Stretched("Blink", root);
    Quiet<rt::Image>(blink)->SetColor(BLINK_COLOR);
    card->blinkEffect = blink->AddComponent<BlinkEffect>();
    blink->SetActive(false);

    rt::GameObject* saluteObject = rt::GameObject::Create("Salute", root);
    auto* particles = Quiet<rt::ParticleSystem>(saluteObject);
    particles->sizeMin = SALUTE_PARTICLE_SIZE_MIN;
    particles->sizeMax = SALUTE_PARTICLE_SIZE_MAX;
    particles->burstCount = SALUTE_BURST;
    // The animator sits on the root, while the particles it drives are on a child of their own.
    auto* salute = root->AddComponent<SaluteAnimator>();
    salute->suitParticle = particles;
    // One sprite per picture for all cards, so the backend renders each only once.
    static const std::array<std::shared_ptr<rt::Sprite>, 4> textures{
        rt::Sprite::FromAsset("salute/diamonds.svg"), rt::Sprite::FromAsset("salute/hearts.svg"),
        rt::Sprite::FromAsset("salute/clubs.svg"), rt::Sprite::FromAsset("salute/spades.svg")};
    // The order is that of the suit numbers used in the style preview: 0 diamonds, 1 hearts, 2
    // clubs, and then spades. Reordering the list would give cards the wrong picture.
    salute->suitTextures = textures;
    card->salute = salute;

    shadow->SetActive(false);
    // From here on CardMove owns the shadow's visibility: its LateUpdate shows it while the card
    // glides or is dragged. Without this reference the shadow would stay hidden.
    root->AddComponent<CardMove>()->shadow = shadow;
    root->AddComponent<CardShakerAnim>();
    return card;
}
