#include "runtime/InputEvent.h"
#include "runtime/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace rt::test {
namespace {

// The SDL window's events as the game gets them: a finger on a touch screen is the same press, move and release as
// the mouse, at the same place. Runs on SDL's off-screen video driver, asked for by name.
class SdlInputTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 800;

    void SetUp() override
    {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        backend = std::make_unique<SdlBackend>("input", Vector2{WIDTH, HEIGHT}, false);
    }
    void TearDown() override
    {
        backend.reset();
        ::unsetenv("SDL_VIDEODRIVER");
    }

    std::vector<InputEvent> Poll()
    {
        std::vector<InputEvent> events;
        backend->PollEvents(events);
        std::erase_if(events, [](const InputEvent& e) {
            return e.kind != InputEvent::Kind::PointerDown && e.kind != InputEvent::Kind::PointerMove &&
                   e.kind != InputEvent::Kind::PointerUp;
        });
        return events;
    }

    static void PushMouse(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }

    static void PushFinger(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 3;
        e.tfinger.x = static_cast<float>(x) / WIDTH;
        e.tfinger.y = static_cast<float>(y) / HEIGHT;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlInputTest, AFingerPressesMovesAndLiftsWhereTheMouseWould)
{
    Poll();
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    PushMouse(SDL_MOUSEMOTION, 150, 260);
    PushMouse(SDL_MOUSEBUTTONUP, 150, 260);
    const std::vector<InputEvent> mouse = Poll();
    PushFinger(SDL_FINGERDOWN, 100, 200);
    PushFinger(SDL_FINGERMOTION, 150, 260);
    PushFinger(SDL_FINGERUP, 150, 260);
    const std::vector<InputEvent> finger = Poll();

    ASSERT_EQ(mouse.size(), 3u);
    ASSERT_EQ(finger.size(), mouse.size());
    for (std::size_t i = 0; i < mouse.size(); ++i) {
        EXPECT_EQ(finger[i].kind, mouse[i].kind) << i;
        EXPECT_NEAR(finger[i].position.x, mouse[i].position.x, 0.5f) << i;
        EXPECT_NEAR(finger[i].position.y, mouse[i].position.y, 0.5f) << i;
    }
    // The canvas origin is the lower left: a press 200 px from the top is 600 px from the bottom.
    EXPECT_NEAR(mouse[0].position.y, HEIGHT - 200, 0.5f);
}

} // namespace
} // namespace rt::test
