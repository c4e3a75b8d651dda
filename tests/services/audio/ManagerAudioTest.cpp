/*
 * Plays sounds by the two routes the game has, clips asked for by name and the game's own effects,
 * and checks which switch silences which. Both routes end in the same mixer, and the tests judge
 * them by its list of plays. That list grows during a test, so the checks compare it with an
 * earlier count or start from an empty one.
 */
#include "services/Sound.h"
#include "services/audio/ManagerAudio.h"
#include "tests/services/support/OutsideFixture.h"

namespace {

class ManagerAudioTest : public OutsideFixture {
protected:
    void SetUp() override {
        OutsideFixture::SetUp();
        UseResume();
        resume.loaded = true;
        ManagerAudio::Create();
    }

    std::size_t Plays() const { return mixer->Plays().size(); }
};

TEST_F(ManagerAudioTest, NamedClipsFollowTheAudioSwitchAndTheGamesSoundsTheSoundSetting) {
    // The last two fields are the plays expected from each route. With audio on and the sound
    // setting off, for example, the named clip plays once and the button click not at all.
    struct Case {
        bool audio;
        bool soundSet;
        std::size_t named;
        std::size_t game;
    };
    for (const Case c : {Case{false, false, 0, 0}, Case{true, false, 1, 0}, Case{false, true, 0, 1},
                         Case{true, true, 1, 1}}) {
        ManagerSave::SetBool("audio", c.audio, true);
        settings->isSoundSet = c.soundSet;
        std::size_t before = Plays();
        ManagerAudio::PlaySound("click");
        EXPECT_EQ(Plays() - before, c.named) << c.audio << c.soundSet;
        // Counted afresh, so that the named clip's play is not credited to the button.
        before = Plays();
        Sound::ButtonClick();
        EXPECT_EQ(Plays() - before, c.game) << c.audio << c.soundSet;
    }
}

TEST_F(ManagerAudioTest, AClipIsFoundByItsNameAndANewOneCutsTheLast) {
    ManagerSave::SetBool("audio", true, true);
    EXPECT_NE(ManagerAudio::GetSound("win"), nullptr);
    EXPECT_EQ(ManagerAudio::GetSound("no such clip"), nullptr);
    // An unknown name is passed over quietly and leaves no play behind.
    ManagerAudio::PlaySound("no such clip");
    EXPECT_EQ(Plays(), 0u);
    ManagerAudio::PlaySound("touch");
    ManagerAudio::PlaySound("hint");
    ASSERT_EQ(Plays(), 2u);
    // Both clips use one channel, which is why starting "hint" cuts "touch" off.
    EXPECT_EQ(mixer->Plays()[0].channel, mixer->Plays()[1].channel);
    EXPECT_EQ(mixer->Plays()[1].clipName, ManagerAudio::GetSound("hint")->Name());
    EXPECT_TRUE(mixer->IsPlaying(mixer->Plays()[1].channel));
    EXPECT_NE(rt::GameObject::Find(ManagerAudio::SOURCE_NAME), nullptr);
}

} // namespace
