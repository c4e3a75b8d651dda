/*
 * Checks drawing in two ways: by the colours that reach a software surface, and by how many frames
 * the headless window presents. Pixel tests build a small scene, call Render and then read single
 * points back. The idle tests skip that surface and compare presented frame counts around each
 * change. The last test draws to a fresh target of its own to count rasterised pictures and cached
 * textures.
 */
#include "RuntimeFixture.h"

#include "runtime/CanvasGroup.h"
#include "runtime/RectMask2D.h"
#include "runtime/SdlRenderTarget.h"
#include "runtime/Text.h"

#include <SDL.h>

namespace rt::test {
namespace {

// Draws the engine's frame with the software renderer and reads pixels back (x right, y up, as on the canvas).
class RenderTest : public RuntimeFixture {
protected:
    RenderTest()
    {
        // The window, the surface and the render target share one size, so a canvas unit is a
        // pixel and test coordinates can be used directly.
        headless->Resize({200, 100});
        canvas = MakeCanvas();
        // This format stores bytes in the order red, green, blue, alpha on any platform, which
        // Pixel relies on.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~RenderTest() override
    {
        // The software renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Render()
    {
        // Runs layout and updates before drawing; without it the new objects' positions would not
        // be settled.
        engine->StepFrames(1);
        SdlRenderTarget target(renderer, {200, 100});
        target.Clear(Color::Black());
        engine->Draw(target);
        // SDL may queue draw calls, and presenting flushes them to the surface that Pixel reads.
        SDL_RenderPresent(renderer);
    }
    SDL_Color Pixel(int x, int yUp) const
    {
        // Surface rows run from the top, so y = 0 maps to row 99 and y = 99 to row 0. The pitch is
        // used because a row may be longer than its pixels.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + (99 - yUp) * surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    GameObject* Solid(const std::string& name, GameObject* parent, Vector2 center, Vector2 size, Color color)
    {
        GameObject* o = MakeImage(name, parent, center, size);
        o->GetComponent<Image>()->SetColor(color);
        return o;
    }

    GameObject* canvas;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

TEST_F(RenderTest, HierarchyOrderFillClipAndGroupAlpha)
{
    Solid("Red", canvas, {50, 25}, {100, 50}, {1, 0, 0, 1});                 // lower-left quarter
    Solid("Blue", canvas, {75, 25}, {50, 50}, {0, 0, 1, 1});                  // over the red one's right half
    GameObject* bar = Solid("Bar", canvas, {150, 75}, {100, 50}, {0, 1, 0, 1}); // upper-right quarter
    auto* fill = bar->GetComponent<Image>();
    fill->SetType(Image::ImageType::Filled);
    // The bar spans x 100 to 200, so a quarter fill ends at 125: the probe at 110 is filled and
    // the one at 190 is not.
    fill->SetFillAmount(0.25f);
    GameObject* faded = Solid("Faded", canvas, {50, 75}, {100, 50}, {1, 1, 1, 1});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* window = GameObject::Create("Window", canvas);
    // Anchoring both corners to the canvas's lower left makes the position below count from there:
    // the window covers x 140 to 160 and y 15 to 35.
    window->Transform().SetAnchors({0, 0}, {0, 0});
    window->Transform().SetSizeDelta({20, 20});
    window->Transform().SetAnchoredPosition({150, 25});
    window->AddComponent<RectMask2D>();
    // Far larger than its window, so it would also cover the probe at (150, 45) if the mask did
    // not clip it.
    Solid("Big", window, {10, 10}, {200, 200}, {1, 1, 0, 1});
    Render();

    const auto expect = [this](int x, int y, SDL_Color want, const char* what) {
        const SDL_Color got = Pixel(x, y);
        // A tolerance of 2 absorbs rounding in blending: half of 255 is 127.5, which may land on
        // either side.
        EXPECT_NEAR(got.r, want.r, 2) << what;
        EXPECT_NEAR(got.g, want.g, 2) << what;
        EXPECT_NEAR(got.b, want.b, 2) << what;
    };
    expect(20, 25, {255, 0, 0, 255}, "red, low on the screen (y up)");
    expect(75, 25, {0, 0, 255, 255}, "later sibling drawn over");
    expect(110, 75, {0, 255, 0, 255}, "first quarter of the bar filled");
    expect(190, 75, {0, 0, 0, 255}, "rest of the bar empty");
    expect(50, 75, {128, 128, 128, 255}, "group alpha halves white on black");
    expect(150, 25, {255, 255, 0, 255}, "inside the mask");
    expect(150, 45, {0, 0, 0, 255}, "clipped outside the mask");
}

TEST_F(RenderTest, IdleFramesDrawNothingUntilSomethingChanges)
{
    GameObject* red = Solid("Red", canvas, {50, 25}, {100, 50}, {1, 0, 0, 1});
    auto* label = GameObject::Create("Label", canvas)->AddComponent<Text>();
    label->SetText("Score");
    // Lets the first drawing happen before the count is taken.
    engine->StepFrames(2);
    const int drawn = headless->PresentedFrames();
    engine->StepFrames(30);
    EXPECT_EQ(headless->PresentedFrames(), drawn);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes build on one another, so each must differ from the state the earlier ones left.
    const std::vector<Change> changes{
        {"colour", [&] { red->GetComponent<Image>()->SetColor({0, 1, 0, 1}); }},
        {"position", [&] { red->Transform().SetAnchoredPosition({60, 25}); }},
        {"text", [&] { label->SetText("Score 10"); }},
        {"active", [&] { red->SetActive(false); }},
        {"sibling order", [&] { label->gameObject->SetAsFirstSibling(); }},
        {"screen size", [&] { headless->Resize({100, 200}); }},
    };
    for (const Change& c : changes) {
        const int before = headless->PresentedFrames();
        c.apply();
        engine->StepFrames(3);
        // Three frames are stepped but one is presented: the change is drawn once and the scene is
        // idle again.
        EXPECT_EQ(headless->PresentedFrames(), before + 1) << c.what;
    }
    red->GetComponent<Image>()->SetColor(red->GetComponent<Image>()->GetColor());
    const int before = headless->PresentedFrames();
    engine->StepFrames(3);
    EXPECT_EQ(headless->PresentedFrames(), before) << "setting the same value changes nothing";
}

TEST_F(RenderTest, TextsAreMeasuredWithTheirFont)
{
    auto* label = GameObject::Create("Label", canvas)->AddComponent<Text>();
    label->SetFontSize(20);
    label->SetText("Moves");
    const Vector2 one = label->PreferredSize();
    label->SetText("Moves Moves");
    const Vector2 two = label->PreferredSize();
    EXPECT_GT(one.x, 0);
    EXPECT_NEAR(one.y, two.y, 0.5f);
    // More than double, because the second text also contains a space.
    EXPECT_GT(two.x, one.x * 2);
}

} // namespace
} // namespace rt::test

namespace rt::test {
namespace {

// Two sprites of one picture file drawn at one size (the loader's background and the table's) are rasterised
// and kept once.
TEST_F(RenderTest, APictureFileIsRasterisedOncePerSizeWhateverItsSprites)
{
    // Each image gets a sprite of its own from the same file, at the same size, so sharing has to
    // go by file and size and not by sprite.
    for (const char* name : {"First", "Second"}) {
        MakeImage(name, canvas, {100, 50}, {40, 60})->GetComponent<Image>()->SetSprite(Sprite::FromAsset("backs/navy-lattice.svg"));
    }
    engine->StepFrames(1);
    SdlRenderTarget target(renderer, {200, 100});
    // The counter is shared by all targets and keeps running, so only its growth during this draw
    // is checked.
    const std::size_t before = SdlRenderTarget::PicturesMade();
    engine->Draw(target);
    EXPECT_EQ(SdlRenderTarget::PicturesMade() - before, 1u);
    EXPECT_EQ(target.CachedTextures(), 1u);
}

} // namespace
} // namespace rt::test
