#include "runtime/HeadlessBackend.h"
#include "runtime/Image.h"
#include "runtime/OffscreenRenderer.h"
#include "runtime/Screen.h"
#include "runtime/SdlRenderTarget.h"
#include "services/SoundSettings.h"
#include "tests/e2e/GameSession.h"

#include <optional>
#include <set>
#include <string>

// The first frame waits only for what it shows: the sounds are synthesised off the main thread and no picture is
// rasterised ahead of need, so the window shows the loader as soon as the window itself is ready.
namespace {

class StartupWorkTest : public GameSession {
protected:
    int Presented() { return engine->GetBackend().PresentedFrames(); }

    // The picture files of the images a frame shows now.
    std::set<std::string> ShownPictureFiles() const {
        std::set<std::string> files;
        for (const auto& root : engine->Roots()) {
            for (const rt::Image* image : root->GetComponentsInChildren<rt::Image>()) {
                const auto& sprite = image->GetSprite();
                if (image->Enabled() && sprite && !sprite->IsFromPixels())
                    files.insert(sprite->Path());
            }
        }
        return files;
    }
};

TEST_F(StartupWorkTest, TheFirstFrameWaitsOnlyForWhatItShows) {
    // As in a new process, no clip exists yet.
    SoundSettings::SetInstance(nullptr);
    const int clipsBefore = SoundSettings::ClipsMadeByThisThread();
    const std::size_t picturesBefore = rt::SdlRenderTarget::PicturesMade();
    std::optional<int> clipsByTheFirstFrame;
    std::size_t picturesByTheFirstFrame = 0;
    std::set<std::string> shown;
    afterLoaderFrame = [&] {
        if (clipsByTheFirstFrame || Presented() == 0)
            return;
        // What the window draws at its first present.
        rt::OffscreenRenderer window(rt::Screen::Size());
        ASSERT_TRUE(window.Ready());
        window.Render(*engine);
        clipsByTheFirstFrame = SoundSettings::ClipsMadeByThisThread() - clipsBefore;
        picturesByTheFirstFrame = rt::SdlRenderTarget::PicturesMade() - picturesBefore;
        shown = ShownPictureFiles();
    };
    StartGame();
    ASSERT_TRUE(clipsByTheFirstFrame.has_value()) << "no frame was shown while the loader ran";
    EXPECT_EQ(*clipsByTheFirstFrame, 0) << "clips synthesised on the main thread before the first frame";
    EXPECT_GE(picturesByTheFirstFrame, 1u) << "the loader's first frame drew no picture";
    EXPECT_LE(picturesByTheFirstFrame, shown.size()) << "pictures rasterised beyond those the first frame shows";
    // The clips are there all the same once the game wants them.
    EXPECT_NE(SoundSettings::Instance().touchCard, nullptr);
    EXPECT_EQ(SoundSettings::ClipsMadeByThisThread(), clipsBefore);
}

} // namespace
