/*
 * Tests which clip each sound operation plays, and when it must stay silent, by reading the plays
 * recorded by the fixture's silent mixer. The fixture turns sound on and reports a loaded match,
 * so a test only has to switch off the condition it is about. A table pairing operations with
 * their permitted clips drives the first two tests. The final test works without the fixture and
 * examines the synthesised samples themselves.
 */
#include "services/Sound.h"

#include "runtime/GameObject.h"
#include "runtime/PointerEventData.h"
#include "runtime/SceneManager.h"
#include "services/SoundButton.h"
#include "services/SoundSettings.h"
#include "tests/services/ServicesFixture.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

class SoundTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        settings->isSoundSet = true;
        UseResume();
        // StartNew plays nothing without a loaded match, so its row in the table depends on this.
        resume.loaded = true;
    }

    // Clip names in the order they were started, including effects that a later one cut off.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& play : mixer->Plays())
            names.push_back(play.clipName);
        return names;
    }
};

// The name labels failures in the trace. The clips are a set because some operations choose
// between two at random, and either choice is right.
struct Operation {
    const char* name;
    std::function<void()> play;
    // Names of the clips it may play.
    std::set<std::string> clips;
};

const std::vector<Operation>& Operations() {
    static const std::vector<Operation> operations = {
        {"Up", Sound::Up, {"up1", "up2"}},
        {"Down", Sound::Down, {"down1", "down2"}},
        {"Win", Sound::Win, {"win1", "win2"}},
        {"Claps", Sound::Claps, {"claps1", "claps2"}},
        {"TouchCard", Sound::TouchCard, {"touchCard"}},
        {"MissCard", Sound::MissCard, {"missCard"}},
        {"HintCard", Sound::HintCard, {"hintCard"}},
        {"UndoCard", Sound::UndoCard, {"undoCard"}},
        {"ButtonClick", Sound::ButtonClick, {"buttonClick"}},
        {"StartNew", Sound::StartNew, {"startNew"}},
        {"CardFound", Sound::CardFound, {"destroyKCard"}},
    };
    return operations;
}

TEST_F(SoundTest, EachOperationPlaysItsClipOnTheSharedSource) {
    for (const auto& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        // Comparing with the earlier count proves that the operation started exactly one clip, and
        // so that the last entry is its own.
        const auto before = mixer->Plays().size();
        operation.play();
        ASSERT_EQ(mixer->Plays().size(), before + 1);
        EXPECT_TRUE(operation.clips.contains(mixer->Plays().back().clipName))
            << mixer->Plays().back().clipName;
        EXPECT_TRUE(Sound::Source()->IsPlaying());
    }
    // One source for every effect, on one object found by its name.
    std::set<int> channels;
    // A set drops repeats, so a size of 1 means that all the plays used the same channel.
    for (const auto& play : mixer->Plays())
        channels.insert(play.channel);
    EXPECT_EQ(channels.size(), 1u);
    EXPECT_EQ(Sound::Instance()->gameObject->Name(), "SoundSystem");
    EXPECT_EQ(rt::GameObject::Find("SoundSystem"), Sound::Instance()->gameObject);
}

TEST_F(SoundTest, NothingPlaysWithTheSoundSettingOff) {
    settings->isSoundSet = false;
    for (const auto& operation : Operations())
        operation.play();
    // These four are not in the table above, so here they are checked only for silence with the
    // setting off.
    for (const auto& hook : {Sound::Shift, Sound::Foley, Sound::Creack, Sound::Error})
        hook();
    EXPECT_TRUE(mixer->Plays().empty());
}

TEST_F(SoundTest, TheDealSoundWaitsForTheResumedMatch) {
    // Two ways to have no loaded match, both with the sound setting on: first a resume object that
    // says it is not loaded, then no locator at all.
    resume.loaded = false;
    Sound::StartNew();
    IMatchResume::SetLocator({});
    Sound::StartNew();
    EXPECT_TRUE(mixer->Plays().empty());
}

TEST_F(SoundTest, ASecondEffectInTheSameFrameCutsTheFirst) {
    Sound::TouchCard();
    Sound::MissCard();
    engine->StepFrames(1);
    // The mixer records both starts, but the shared source holds one clip at a time, so the later
    // one is left playing.
    EXPECT_EQ(Played(), (std::vector<std::string>{"touchCard", "missCard"}));
    EXPECT_EQ(Sound::Source()->clip->Name(), "missCard");
    EXPECT_TRUE(Sound::Source()->IsPlaying());
}

TEST_F(SoundTest, RandomPicksReachEveryClipOfAList) {
    std::set<std::string> heard;
    // If both clips are equally likely, 40 picks miss one of them with a chance of 2 in 2^40,
    // about one in 550 billion, so a random failure is not a practical concern.
    for (int i = 0; i < 40; ++i)
        Sound::Win();
    for (const auto& name : Played())
        heard.insert(name);
    EXPECT_EQ(heard, (std::set<std::string>{"win1", "win2"}));
}

TEST_F(SoundTest, ThePlayerSurvivesSceneLoads) {
    // The new scene creates only Other, so the player found after the load has to be the one
    // carried over from before it.
    rt::SceneManager::RegisterScene("SoundTestOther", [] { rt::GameObject::Create("Other"); });
    Sound* first = Sound::Instance();
    engine->StepFrames(1);
    rt::SceneManager::LoadScene("SoundTestOther");
    engine->StepFrames(2);
    EXPECT_EQ(Sound::Instance(), first);
    Sound::TouchCard();
    EXPECT_EQ(Played(), std::vector<std::string>{"touchCard"});
}

TEST_F(SoundTest, AButtonPlaysByItsKind) {
    const std::vector<std::pair<SoundButton::ButtonSoundType, std::vector<std::string>>> cases = {
        {SoundButton::ButtonSoundType::None, {}},
        {SoundButton::ButtonSoundType::Click, {"buttonClick"}},
        {SoundButton::ButtonSoundType::Hint, {"hintCard"}},
        {SoundButton::ButtonSoundType::Undo, {"undoCard"}},
    };
    auto* button = rt::GameObject::Create("Button")->AddComponent<SoundButton>();
    for (const auto& [kind, expected] : cases) {
        // One button and one mixer serve all the cases, so only the plays after this point are
        // compared. For None that range has to be empty.
        const auto before = mixer->Plays().size();
        button->buttonSoundType = kind;
        rt::PointerEventData press;
        button->OnPointerDown(press);
        const auto played = Played();
        EXPECT_EQ(std::vector<std::string>(played.begin() + static_cast<long>(before), played.end()),
                  expected);
    }
}

TEST(SoundSettingsTest, TheSynthesisedClipsAreShortAudibleAndDistinct) {
    const auto clips = SoundSettings::Synthesised();
    std::vector<SoundSettings::Clip> all = {
        clips->buttonClick, clips->destroyTwoCard, clips->destroyKCard, clips->missCard, clips->clearRowCard,
        clips->startNew,    clips->touchCard,      clips->undoCard,     clips->drawCard, clips->hintCard};
    // The lists must not be empty, or the checks below would pass without having looked at a
    // single one of their clips.
    for (const auto* list : {&clips->up, &clips->down, &clips->win, &clips->claps}) {
        ASSERT_FALSE(list->empty());
        all.insert(all.end(), list->begin(), list->end());
    }
    std::set<std::string> names;
    std::set<std::vector<std::int16_t>> waves;
    for (const auto& clip : all) {
        // Stops the test at a null clip, which the next line would dereference.
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->Name());
        names.insert(clip->Name());
        waves.insert(clip->Samples());
        EXPECT_GT(clip->LengthSeconds(), 0.03);
        EXPECT_LT(clip->LengthSeconds(), 2.5);
        // The peak is the largest distance from zero in either direction, so a sample of -20000
        // counts as 20000. The upper limit lies just below 32767, the most a 16-bit sample can
        // hold.
        int peak = 0;
        for (const auto sample : clip->Samples())
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        // Loud enough to hear, never clipped.
        EXPECT_GT(peak, 16000);
        EXPECT_LT(peak, 32000);
        // A quiet last sample: no click when a clip ends.
        EXPECT_LT(std::abs(clip->Samples().back()), 300);
    }
    // Sets drop duplicates: two clips sharing a name, or having identical samples, would leave the
    // set one short of the full list.
    EXPECT_EQ(names.size(), all.size());
    EXPECT_EQ(waves.size(), all.size());
}

} // namespace
