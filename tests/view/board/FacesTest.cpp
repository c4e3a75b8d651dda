#include "BoardFixture.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"
#include "runtime/platform/AssetFolder.h"
#include "view/board/CardImage.h"
#include "view/board/CardShow.h"
#include "view/board/ImageSettings.h"

namespace board_test {
namespace {

using Faces = BoardFixture;

constexpr int CLASSIC = 0;
constexpr int LARGE_INDEX = 1;
constexpr int FOUR_COLOUR = 2;

CardImage* FaceOf(CardItem* card) {
    return card->gameObject->GetComponent<CardImage>();
}

TEST_F(Faces, CourtCardsShowTheirPictureOnlyInAStyleWithExactlyThreeCourtPictures) {
    Settings().visualCardFacesSet = CLASSIC;
    InitLoose();
    engine->StepFrames(1);
    const ImageSettings::CardFaceGroup& classic = ImageSettings::Instance().FaceGroup(CLASSIC);
    // Queen of hearts (id 25) and seven of spades (id 46).
    CardImage* queen = FaceOf(Card(25));
    EXPECT_TRUE(queen->jqkImage->gameObject->ActiveSelf());
    EXPECT_FALSE(queen->suitMain->gameObject->ActiveSelf());
    EXPECT_EQ(queen->jqkImage->GetSprite(), classic.JQKIcons[1]);
    EXPECT_EQ(queen->numberRank->GetText(), "Q");
    EXPECT_EQ(queen->numberRank->GetColor(), classic.colorRed);
    EXPECT_EQ(queen->numberRank->GetFont(), classic.font);
    CardImage* seven = FaceOf(Card(46));
    EXPECT_FALSE(seven->jqkImage->gameObject->ActiveSelf());
    EXPECT_EQ(seven->suitMain->GetSprite(), classic.suitLarge[3]);
    EXPECT_EQ(seven->iconSuit->GetSprite(), classic.suitLarge[3]);
    EXPECT_EQ(seven->numberRank->GetColor(), classic.colorBlack);
    EXPECT_EQ(seven->suitMain->transform->OffsetMin(),
              rt::Vector2(classic.offsetSuitLarge[3].x, classic.offsetTopBottomSuitLarge[3].y));
    EXPECT_EQ(seven->suitMain->transform->OffsetMax(),
              rt::Vector2(-classic.offsetSuitLarge[3].y, -classic.offsetTopBottomSuitLarge[3].x));

    Settings().visualCardFacesSet = LARGE_INDEX;
    queen->SetCard(1, 11);
    EXPECT_FALSE(queen->jqkImage->gameObject->ActiveSelf());
    EXPECT_TRUE(queen->suitMain->gameObject->ActiveSelf());
    EXPECT_EQ(queen->numberRank->GetText(), "Q");
}

TEST_F(Faces, RankTextsNameAcesAndCourtsByLetter) {
    const std::pair<int, const char*> ranks[] = {{0, "A"},  {1, "2"},  {9, "10"},
                                                 {10, "J"}, {11, "Q"}, {12, "K"}};
    for (const auto& [rank, text] : ranks) {
        EXPECT_EQ(CardImage::RankText(rank), text);
    }
}

TEST_F(Faces, ChangingTheStyleRedrawsEveryCardFaceDownOnesIncludedButNeverABase) {
    Settings().visualCardFacesSet = LARGE_INDEX;
    Init(OrderedDeck(), EmptyContract());
    engine->StepFrames(1);
    Settings().visualCardFacesSet = FOUR_COLOUR;
    board->ChangeCardFace();
    const ImageSettings::CardFaceGroup& fourColour = ImageSettings::Instance().FaceGroup(FOUR_COLOUR);
    for (int id : {1, 20, 52}) {
        EXPECT_FALSE(Card(id)->isOppened);
        EXPECT_EQ(FaceOf(Card(id))->blankCard->GetSprite(), fourColour.blankCard) << id;
    }
    EXPECT_EQ(Column(0)->gameObject->GetComponent<CardImage>(), nullptr);
    EXPECT_EQ(Column(0)->faceImage.Get(), nullptr);
}

TEST_F(Faces, APreviewShowsATenAQueenAndAKingOfTheFirstThreeSuits) {
    rt::GameObject* panel = rt::GameObject::Create("Preview");
    auto* show = panel->AddComponent<CardShow>();
    for (std::size_t k = 0; k < 3; ++k) {
        show->cardBacks[k] = rt::GameObject::Create("Back", panel)->AddComponent<rt::Image>();
        show->cardNumbersTMP[k] = rt::GameObject::Create("Rank", panel)->AddComponent<rt::Text>();
        show->cardTopIcons[k] = rt::GameObject::Create("Icon", panel)->AddComponent<rt::Image>();
        show->cardLargeIcons[k] = rt::GameObject::Create("Large", panel)->AddComponent<rt::Image>();
    }
    const ImageSettings::CardFaceGroup& group = ImageSettings::Instance().FaceGroup(CLASSIC);
    show->ModifiyCardShow(group);
    const char* texts[] = {"10", "Q", "K"};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(show->cardNumbersTMP[k]->GetText(), texts[k]);
        EXPECT_EQ(show->cardLargeIcons[k]->GetSprite(), group.suitLarge[k]);
        EXPECT_EQ(show->cardBacks[k]->GetSprite(), group.blankCard);
    }
    EXPECT_EQ(show->cardNumbersTMP[1]->GetColor(), group.colorRed);
    EXPECT_EQ(show->cardNumbersTMP[2]->GetColor(), group.colorBlack);
}

TEST_F(Faces, TheDisplaySettingsPutTheChosenBackOnEveryCardAndTheChosenTable) {
    Init(OrderedDeck(), EmptyContract());
    Settings().visualCardBacksSet = 4;
    Settings().visualPlayBackgroundSet = 2;
    board->UpdateViewSettings();
    const ImageSettings& images = ImageSettings::Instance();
    EXPECT_EQ(Card(7)->backImage->GetSprite(), images.cardbackHiResolurion[4]);
    EXPECT_EQ(board->bg->GetSprite(), images.backgroundPortrait[2]);
}

TEST(ImageSettingsAsset, AMissingAssetIsReported) {
    ImageSettings::SetInstance(nullptr);
    rt::platform::AssetFolder::SetOverride(std::filesystem::path("tests/view/board/deals"));
    EXPECT_THROW(ImageSettings::Instance(), rt::platform::AssetNotFound);
    rt::platform::AssetFolder::SetOverride(std::nullopt);
    EXPECT_EQ(ImageSettings::Instance().cardFaceGroups.size(), 3u);
}

} // namespace
} // namespace board_test
