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

namespace {

constexpr rt::Color HIGHLIGHT_COLOR{1.0f, 0.86f, 0.3f, 0.45f};
constexpr rt::Color BLINK_COLOR{1.0f, 1.0f, 0.7f, 0.6f};

rt::GameObject* Stretched(const char* name, rt::GameObject* parent) {
    rt::GameObject* o = rt::GameObject::Create(name, parent);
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
    o->Transform().SetPivot({anchorX, 1});
    o->Transform().SetSizeDelta(size);
    o->Transform().SetAnchoredPosition({anchorX == 0 ? inset.x : -inset.x, -inset.y});
    return o;
}

template <class T>
T* Quiet(rt::GameObject* o) {
    T* graphic = o->AddComponent<T>();
    graphic->SetRaycastTarget(false);
    return graphic;
}

} // namespace

CardItem* CardTemplate::Build(rt::GameObject* parent) {
    rt::GameObject* root = rt::GameObject::Create("Card", parent);
    root->Transform().SetSizeDelta(CARD_SIZE);
    auto* card = root->AddComponent<CardItem>();
    auto* face = root->AddComponent<CardImage>();

    rt::GameObject* faceObject = Stretched("Face", root);
    auto* faceImage = faceObject->AddComponent<rt::Image>();
    face->blankCard = faceImage;
    card->faceImage = faceImage;

    face->suitMain = Quiet<rt::Image>(Stretched("Suit Large", faceObject));
    face->suitMain->SetPreserveAspect(true);
    face->jqkImage = Quiet<rt::Image>(Stretched("Court", faceObject));
    face->jqkImage->gameObject->SetActive(false);
    auto* rank = Quiet<rt::Text>(Cornered("Rank", faceObject, 0, RANK_TOP_LEFT, RANK_BOX));
    rank->SetFontSize(RANK_FONT_SIZE);
    rank->SetAlignment(rt::TextAnchor::MiddleLeft);
    rank->SetWrap(false);
    face->numberRank = rank;
    face->iconSuit = Quiet<rt::Image>(Cornered("Suit Icon", faceObject, 1, ICON_TOP_RIGHT, ICON_SIZE));
    face->iconSuit->SetPreserveAspect(true);
    face->suitName = Quiet<rt::Image>(Cornered("Suit Name", faceObject, 0, RANK_TOP_LEFT, ICON_SIZE));
    face->suitName->gameObject->SetActive(false);

    rt::GameObject* backObject = Stretched("Back", root);
    card->backImage = backObject->AddComponent<rt::Image>();

    rt::GameObject* highlight = Stretched("Highlight", root);
    Quiet<rt::Image>(highlight)->SetColor(HIGHLIGHT_COLOR);
    card->highlightEffect = highlight->AddComponent<HightlightEffect>();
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
    auto* salute = root->AddComponent<SaluteAnimator>();
    salute->suitParticle = particles;
    // One sprite per picture for all cards, so the backend renders each only once.
    static const std::array<std::shared_ptr<rt::Sprite>, 4> textures{
        rt::Sprite::FromAsset("salute/diamonds.svg"), rt::Sprite::FromAsset("salute/hearts.svg"),
        rt::Sprite::FromAsset("salute/clubs.svg"), rt::Sprite::FromAsset("salute/spades.svg")};
    salute->suitTextures = textures;
    card->salute = salute;

    root->AddComponent<CardMove>();
    root->AddComponent<CardShakerAnim>();
    return card;
}
