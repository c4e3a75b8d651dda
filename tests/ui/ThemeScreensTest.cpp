/*
 * Opens the background and card face screens through the pop-up manager, with a fake standing
 * behind ISettingsLinks. The fake supplies the pictures and face sets and writes each request into
 * a log owned by the fixture. A test taps a choice, then compares the settings value, the check
 * marks and the log, whose order matters. Going back closes the screen, which is when the refresh
 * callback and the saved settings are checked.
 */
#include "PopUpFixture.h"

#include "runtime/Image.h"
#include "runtime/ScrollRect.h"
#include "runtime/Sprite.h"
#include "runtime/platform/PreferenceStore.h"
#include "ui/CardFaceScreen.h"
#include "ui/ISettingsLinks.h"
#include "ui/PanelControl.h"
#include "ui/PlayBackgroundScreen.h"
#include "ui/SettingsScreen.h"

#include <string>
#include <vector>

namespace {

// Pictures and face sets as the image settings would list them; records what the screens ask for.
class FakeThemes : public ISettingsLinks {
public:
    // A reference to the fixture's log, so the log must outlive the fake. The fixture's destructor
    // body puts the old links back before its members are destroyed.
    std::vector<std::string>& calls;
    explicit FakeThemes(std::vector<std::string>& log) : calls(log) {}
    void PlayUp() override { calls.push_back("up"); }
    void UpdateViewSettings() override { calls.push_back("view"); }
    void ChangeCardFace() override { calls.push_back("faces"); }
    std::vector<Picture> Backgrounds() override { return pictures; }
    std::vector<Picture> CardBacks() override { return pictures; }
    std::vector<std::string> CardFaceSets() override { return {"Classic", "Large Index", "Four Colour", "Bold"}; }
    void MakeCardFacePreview(rt::GameObject* parent, int index) override {
        calls.push_back("preview " + std::to_string(index) + " in " + parent->Name());
    }

    std::vector<Picture> pictures = {rt::Sprite::FromAsset("backgrounds/green-felt.svg"),
                                     rt::Sprite::FromAsset("backgrounds/blue-baize.svg"),
                                     rt::Sprite::FromAsset("backgrounds/slate-dusk.svg")};
};

class ThemeScreensTest : public PopUpFixture {
protected:
    ThemeScreensTest() {
        auto fake = std::make_unique<FakeThemes>(calls);
        // The plain pointer is taken before ownership moves away. Tests use it to change the
        // picture list while the fake is installed.
        themes = fake.get();
        previous = ISettingsLinks::Replace(std::move(fake));
        settings->isSoundSet = true;
        // Starts on face set 1, so the first check mark expected on the card face screen is at
        // index 1.
        settings->visualCardFacesSet = 1;
    }
    ~ThemeScreensTest() override { ISettingsLinks::Replace(std::move(previous)); }

    // Collects every checked index and does not stop at the first, so comparing with a one-element
    // list also proves that the old check mark was cleared.
    std::vector<int> Checked(const ThemeChoiceScreen& screen) const {
        std::vector<int> checked;
        for (std::size_t i = 0; i < screen.panelControl.size(); ++i) {
            if (screen.panelControl[i]->IsChecked()) {
                checked.push_back(static_cast<int>(i));
            }
        }
        return checked;
    }

    std::vector<std::string> calls;
    FakeThemes* themes = nullptr;

private:
    std::unique_ptr<ISettingsLinks> previous;
};

TEST_F(ThemeScreensTest, TheBackgroundListIsMadeOnceFromThePicturesAndATapMovesTheCheckMark) {
    settings->visualPlayBackgroundSet = 2;
    bool refreshed = false;
    manager->ShowPlayBackground([&refreshed] { refreshed = true; });
    Settle();
    auto* screen = manager->playBackGroundScreen->GetComponent<PlayBackgroundScreen>();
    ASSERT_EQ(screen->panelControl.size(), 3U);
    EXPECT_EQ(screen->panelControl[1]->gameObject->Name(), "blue-baize");
    EXPECT_EQ(screen->panelControl[1]->buttonImage->GetSprite(), themes->pictures[1]);
    EXPECT_EQ(Checked(*screen), std::vector<int>{2});

    Tap(rt::GameObject::Find("blue-baize"));
    EXPECT_EQ(settings->visualPlayBackgroundSet, 1);
    EXPECT_EQ(Checked(*screen), std::vector<int>{1});
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "view"}));

    Tap(rt::GameObject::Find("PlayBackgroundScreen Back"));
    Settle();
    EXPECT_TRUE(refreshed) << "the settings previews are refreshed when the screen goes";
    // With two pictures left, a screen that rebuilt its list on the second showing would have two
    // entries. Three entries show that the first list was kept.
    themes->pictures.pop_back();
    manager->ShowPlayBackground({});
    Settle();
    EXPECT_EQ(screen->panelControl.size(), 3U) << "built once";
}

TEST_F(ThemeScreensTest, EveryFaceSetGetsAPreviewAndAChoiceRedrawsTheBoardAndIsSavedOnBack) {
    manager->ShowCardFace({});
    Settle();
    auto* screen = manager->cardFaceScreen->GetComponent<CardFaceScreen>();
    ASSERT_EQ(screen->panelControl.size(), 4U) << "a face set added to the image settings shows without code";
    EXPECT_EQ(screen->panelControl[3]->gameObject->Name(), "CardShow_3");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "preview 3 in Preview"), 1);
    EXPECT_EQ(Checked(*screen), std::vector<int>{1});

    // Drops the preview requests made while the screen was built, so the comparison below sees
    // only what the tap caused.
    calls.clear();
    Tap(rt::GameObject::Find("CardShow_2"));
    EXPECT_EQ(settings->visualCardFacesSet, 2);
    EXPECT_EQ(Checked(*screen), std::vector<int>{2});
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "faces"}));
    // The tap changes the settings object at once, but nothing reaches the preference store until
    // the screen is left.
    EXPECT_FALSE(SettingsSaved());
    Tap(rt::GameObject::Find("CardFaceScreen Back"));
    Settle();
    EXPECT_TRUE(SettingsSaved());
    EXPECT_EQ(StackSize(), 0);
}

} // namespace
