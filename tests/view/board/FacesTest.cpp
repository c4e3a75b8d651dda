/*
 * Checks that card faces, backs and the table follow the chosen style, by comparing sprites,
 * colours, fonts and offsets with the ImageSettings group of the same index. A style chosen before
 * the board is set up is picked up by it; a later change is followed by SetCard, ChangeCardFace or
 * UpdateViewSettings before the result is read. Other tests measure world rectangles, to prove
 * that rank and suit stay readable where cards overlap in a column or in the waste. The last test
 * swaps the asset folder and the shared ImageSettings instance, so it has to put the folder back
 * before it ends.
 */
#include "BoardFixture.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Text.h"
#include "runtime/platform/AssetFolder.h"
#include "view/board/CardImage.h"
#include "view/board/CardShow.h"
#include "view/board/CardTemplate.h"
#include "view/board/ImageSettings.h"

namespace board_test {
namespace {

using Faces = BoardFixture;

// The value goes both into visualCardFacesSet and into FaceGroup, so it must match the position of
// the group in the asset. Loops run from CLASSIC to FOUR_COLOUR, which needs the three to stay
// consecutive.
constexpr int CLASSIC = 0;
constexpr int LARGE_INDEX = 1;
constexpr int FOUR_COLOUR = 2;

// Meant for real cards: a column base is a CardItem too, but carries no CardImage, and the lookup
// gives null for it.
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
    // Ids follow 13 * suit + rank + 1, with ranks counted from 0: 13 * 1 + 11 + 1 = 25 and 13 * 3
    // + 6 + 1 = 46.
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
    // The first pair of offsets holds left and right, the second top and bottom. The minimum
    // corner takes left and bottom as they are; the maximum corner takes right and top negated,
    // because an inset from the upper right points in the negative direction.
    EXPECT_EQ(seven->suitMain->transform->OffsetMin(),
              rt::Vector2(classic.offsetSuitLarge[3].x, classic.offsetTopBottomSuitLarge[3].y));
    EXPECT_EQ(seven->suitMain->transform->OffsetMax(),
              rt::Vector2(-classic.offsetSuitLarge[3].y, -classic.offsetTopBottomSuitLarge[3].x));

    Settings().visualCardFacesSet = LARGE_INDEX;
    // Suit comes first, then rank. This is the queen of hearts again, given to the same face so
    // that it is drawn anew under the style just set.
    queen->SetCard(1, 11);
    EXPECT_FALSE(queen->jqkImage->gameObject->ActiveSelf());
    EXPECT_TRUE(queen->suitMain->gameObject->ActiveSelf());
    EXPECT_EQ(queen->numberRank->GetText(), "Q");
}

TEST_F(Faces, RankTextsNameAcesAndCourtsByLetter) {
    // Ranks count from 0, so a number card shows its rank plus one: 9 reads "10". The list covers
    // the edges, where letters change to digits and back.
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
        // Being face down is a precondition here: with open cards the sprite check would say
        // nothing about covered ones.
        EXPECT_FALSE(Card(id)->isOppened);
        EXPECT_EQ(FaceOf(Card(id))->blankCard->GetSprite(), fourColour.blankCard) << id;
    }
    // A redraw that walks over the board's items has to cope with bases, which have neither a
    // CardImage nor a face image.
    EXPECT_EQ(Column(0)->gameObject->GetComponent<CardImage>(), nullptr);
    EXPECT_EQ(Column(0)->faceImage.Get(), nullptr);
}

TEST_F(Faces, APreviewShowsATenAQueenAndAKingOfTheFirstThreeSuits) {
    rt::GameObject* panel = rt::GameObject::Create("Preview");
    auto* show = panel->AddComponent<CardShow>();
    // The preview's parts are parallel arrays: slot k of each belongs to the same sample card.
    // They are filled before ModifiyCardShow, which writes into them.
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
    // Slot k shows suit k, and suits 0 and 1 are red while 2 and 3 are black, so slots 1 and 2
    // test both sides of the colour change.
    EXPECT_EQ(show->cardNumbersTMP[1]->GetColor(), group.colorRed);
    EXPECT_EQ(show->cardNumbersTMP[2]->GetColor(), group.colorBlack);
}

TEST_F(Faces, TheDisplaySettingsPutTheChosenBackOnEveryCardAndTheChosenTable) {
    Init(OrderedDeck(), EmptyContract());
    // Both choices are made after the deal, so UpdateViewSettings has to bring them onto cards
    // that already exist.
    Settings().visualCardBacksSet = 4;
    Settings().visualPlayBackgroundSet = 2;
    board->UpdateViewSettings();
    const ImageSettings& images = ImageSettings::Instance();
    EXPECT_EQ(Card(7)->backImage->GetSprite(), images.cardbackHiResolurion[4]);
    EXPECT_EQ(board->bg->GetSprite(), images.backgroundPortrait[2]);
}

// The faces' fonts, in em: the line's ascent and height, and how far the rank glyphs reach above and below
// the baseline (the tail of J reaches lowest, the top of the digits highest).
struct RankFontMetrics {
    // Compared with the file of the font that a rank text really uses; a font without an entry
    // here stops the column test instead of being measured with wrong numbers.
    const char* file;
    float ascent;
    float lineHeight;
    float glyphTop;
    // Positive although it reaches downwards, so the lowest point of a glyph is baseline -
    // glyphBottom * em.
    float glyphBottom;
};
// The waste test reads the second entry by its index for the large-index style, so the order
// matters as well as the contents.
constexpr RankFontMetrics RANK_FONTS[] = {
    {"DejaVuSerif-Bold.ttf", 0.939f, 1.175f, 0.742f, 0.208f},
    {"DejaVuSans-Bold.ttf", 0.929f, 1.165f, 0.742f, 0.200f},
};
// The card's border, in card units, which the rank must leave free.
constexpr float CARD_BORDER = 3.0f;

using LandscapeFaces = LandscapeBoard;

TEST_F(LandscapeFaces, TheIndexOfEveryCoveredCardShowsWholeAboveTheNextCardOfTheLongestColumn) {
    InitLoose();
    Settle(1.2);
    board->isNewGame = false;
    // The longest column: six face-down cards under thirteen face-up ones.
    Place(1, Column(6));
    // Ids 2 to 6 join card 1 face down and 7 to 19 are opened, which makes six and thirteen. Each
    // card is placed on the one with the id before it, so id order is also the order in the
    // column.
    for (int id = 2; id <= 19; ++id) {
        Card(id)->openCard(id > 6);
        Place(id, Card(id - 1));
    }
    Settle(0.5);

    for (int style = CLASSIC; style <= FOUR_COLOUR; ++style) {
        Settings().visualCardFacesSet = style;
        board->ChangeCardFace();
        Settle(0.5);
        // The most compressed step, or the style's index if that needs more.
        ASSERT_NEAR(Card(19)->transform->LocalPosition().y, -std::max(44.55f, CardImage::IndexStrip()), 0.01f);
        // Card 19 ends the column and has nothing on top, so the last card with a neighbour to
        // measure against is 18.
        for (int id = 7; id <= 18; ++id) {
            CardImage* face = FaceOf(Card(id));
            const rt::Text& rank = *face->numberRank;
            const RankFontMetrics* metrics = nullptr;
            for (const RankFontMetrics& m : RANK_FONTS) {
                if (rank.GetFont().file == m.file) {
                    metrics = &m;
                }
            }
            ASSERT_NE(metrics, nullptr) << "style " << style << ": no measures for " << rank.GetFont().file;

            const rt::Rect card = Card(id)->transform->WorldRect();
            const rt::Rect next = Card(id + 1)->transform->WorldRect();
            // World units per card unit. Font sizes and the border are in card units, the
            // rectangles in world units, and this factor makes them comparable.
            const float unit = card.height / CardTemplate::CARD_SIZE.y;
            const float cardTop = card.y + card.height;
            const float nextTop = next.y + next.height;
            // The rank's line is centred in its box.
            const rt::Rect box = rank.transform->WorldRect();
            const float em = static_cast<float>(rank.FontSize()) * unit;
            // World y grows upwards. For DejaVuSans-Bold the line's top lies 1.165 / 2 = 0.5825 em
            // above the box's centre, and the baseline 0.929 em below that top, so 0.3465 em under
            // the centre.
            const float lineTop = box.y + box.height / 2 + metrics->lineHeight * em / 2;
            const float baseline = lineTop - metrics->ascent * em;
            EXPECT_LE(baseline + metrics->glyphTop * em, cardTop - CARD_BORDER * unit) << "style " << style;
            EXPECT_GT(baseline - metrics->glyphBottom * em, nextTop) << "style " << style << ", card " << id;

            // The suit beside the rank could be cut off even where the rank fits, so its lower
            // edge is checked separately.
            const rt::Rect icon = face->iconSuit->transform->WorldRect();
            EXPECT_GT(icon.y, nextTop) << "style " << style << ", card " << id;
        }
    }
}

// In the four-colour set each suit's rank takes the suit's own ink, so that clubs and spades (and diamonds and
// hearts) tell apart in a fan; the two-colour sets ink by red and black.
TEST_F(Faces, RanksTakeTheColourOfTheirSuitInTheFourColourSet) {
    InitLoose();
    const ImageSettings::CardFaceGroup& four = ImageSettings::Instance().FaceGroup(FOUR_COLOUR);
    ASSERT_EQ(four.suitColors.size(), 4u);
    CardImage* face = FaceOf(Card(1));
    std::vector<rt::Color> inks;
    for (int suit = 0; suit < 4; ++suit) {
        // The style is set before each SetCard, since the colour is expected from the style in
        // force when the face is drawn.
        Settings().visualCardFacesSet = FOUR_COLOUR;
        face->SetCard(suit, 9);
        EXPECT_EQ(face->numberRank->GetColor(), four.suitColors[static_cast<std::size_t>(suit)]) << suit;
        inks.push_back(face->numberRank->GetColor());
        Settings().visualCardFacesSet = CLASSIC;
        face->SetCard(suit, 9);
        const ImageSettings::CardFaceGroup& classic = ImageSettings::Instance().FaceGroup(CLASSIC);
        EXPECT_EQ(face->numberRank->GetColor(), suit < 2 ? classic.colorRed : classic.colorBlack) << suit;
    }
    // The loop alone would also accept a set whose four colours merely repeat red and black; these
    // two lines demand a difference inside each pair.
    EXPECT_NE(inks[0], inks[1]);
    EXPECT_NE(inks[2], inks[3]);
}

// The strip that a card fanned in the Draw 3 waste shows holds its rank, a ten's two digits included, and its
// suit; in the large-index style the rank's capitals are at least a fifth of the card's height.
TEST_F(Faces, AFannedWasteCardShowsRankAndSuitInItsStrip) {
    // Width of one digit in em. The two digits of a ten therefore need 1.392 em of the strip.
    constexpr float DIGIT_ADVANCE = 0.696f;
    InitLoose();
    // The tens of clubs and of hearts under a third card.
    for (int id : {36, 23, 1}) {
        Card(id)->openCard(true);
        // The end of the waste chain is looked up anew each time, so the cards lie in the order
        // 36, 23, 1; an empty waste yields its base.
        Place(id, Waste()->getChildestCard());
    }
    Settle(0.5);
    for (int style = CLASSIC; style <= FOUR_COLOUR; ++style) {
        Settings().visualCardFacesSet = style;
        board->ChangeCardFace();
        // Each pair names a covered card and the one lying directly on it, whose left edge ends
        // the visible strip.
        for (const auto& [id, above] : {std::pair{36, 23}, std::pair{23, 1}}) {
            const CardImage* face = FaceOf(Card(id));
            const rt::Rect card = Card(id)->transform->WorldRect();
            const float stripRight = Card(above)->transform->WorldRect().x;
            const float unit = card.height / CardTemplate::CARD_SIZE.y;
            const rt::Text& rank = *face->numberRank;
            ASSERT_EQ(rank.GetText(), "10");
            const rt::Rect box = rank.transform->WorldRect();
            // The digits are taken to start at the left edge of the rank's box.
            EXPECT_LE(box.x + 2 * DIGIT_ADVANCE * static_cast<float>(rank.FontSize()) * unit, stripRight)
                << "style " << style << ", card " << id;
            const rt::Rect suit = face->indexSuit->transform->WorldRect();
            EXPECT_TRUE(face->indexSuit->gameObject->ActiveInHierarchy());
            EXPECT_EQ(face->indexSuit->GetSprite(), face->iconSuit->GetSprite());
            EXPECT_GE(suit.x, card.x) << "style " << style;
            EXPECT_LE(suit.x + suit.width, stripRight) << "style " << style;
            EXPECT_GE(suit.y, card.y) << "style " << style;
            if (style == LARGE_INDEX) {
                EXPECT_GE(RANK_FONTS[1].glyphTop * static_cast<float>(rank.FontSize()) * unit, card.height / 5);
            }
        }
    }
}

TEST(ImageSettingsAsset, AMissingAssetIsReported) {
    // Without a current instance, Instance() has to load the asset; one left from an earlier test
    // would be returned and the folder never consulted.
    ImageSettings::SetInstance(nullptr);
    rt::platform::AssetFolder::SetOverride(std::filesystem::path("tests/view/board/deals"));
    EXPECT_THROW(ImageSettings::Instance(), rt::platform::AssetNotFound);
    // Removing the override brings the normal folder back. The load below then shows that the
    // failed attempt left nothing behind that blocks a later one.
    rt::platform::AssetFolder::SetOverride(std::nullopt);
    EXPECT_EQ(ImageSettings::Instance().cardFaceGroups.size(), 3u);
}

} // namespace
} // namespace board_test
