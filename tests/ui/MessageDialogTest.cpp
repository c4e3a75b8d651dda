/*
 * Covers two kinds of window: the message dialog that DialogWindowsBuilder makes once and sets up
 * anew for each Show call, and PopUpWindow, a menu that fills a fixed row of entries from button
 * models. In both, what an earlier call left on a button must not show through in the next, so the
 * tests run several calls on the same object. The dialog stays outside the pop-up stack and adds
 * no back marker.
 */
#include "PopUpFixture.h"

#include "runtime/LayoutElement.h"
#include "runtime/Text.h"
#include "ui/DialogWindowsBuilder.h"
#include "ui/PopUpWindow.h"

namespace {

using MessageDialogTest = PopUpFixture;

TEST_F(MessageDialogTest, ShowFormsSetUpTheirButtonsAndEveryClickClosesTheDialog) {
    DialogWindowsBuilder* builder = DialogWindowsBuilder::Instance();
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(DialogWindowsBuilder::Instance(), builder) << "made once from the template";
    DialogWindowsBase* base = builder->dialogBase.Get();

    builder->ShowSimpleMessage("Loading");
    EXPECT_TRUE(base->IsShown());
    EXPECT_EQ(base->message->GetText(), "Loading");
    // A simple message has no button to close it by, so the next call has to take over a dialog
    // that is still open.
    EXPECT_FALSE(base->dialogButtons[0]->gameObject->ActiveSelf());

    builder->ShowSimpleOkMessage("Saved");
    EXPECT_TRUE(base->dialogButtons[0]->gameObject->ActiveSelf());
    EXPECT_EQ(base->dialogButtons[0]->title->GetText(), "OK");
    EXPECT_EQ(base->dialogButtons[0]->title->GetColor(), rt::Color::White());
    // Object names count from 1 and the array from 0, so MessageButton1 is dialogButtons[0].
    Tap(rt::GameObject::Find("MessageButton1"));
    EXPECT_FALSE(base->IsShown());

    std::vector<std::string> ran;
    // The last action, for Later, is empty: that button gets its title but is greyed and can't be
    // pressed.
    builder->ShowLaterMessage("Rate us?", [&] { ran.push_back("ok"); }, [&] { ran.push_back("cancel"); }, {});
    EXPECT_EQ(base->dialogButtons[1]->title->GetText(), "Cancel");
    EXPECT_EQ(base->dialogButtons[2]->title->GetText(), "Later");
    EXPECT_FALSE(base->dialogButtons[2]->Interactable());
    EXPECT_EQ(base->dialogButtons[2]->title->GetColor(), DialogButton::DISABLED_COLOR);
    Tap(rt::GameObject::Find("MessageButton2"));
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(base->IsShown());
    EXPECT_FALSE(base->dialogButtons[2]->gameObject->ActiveSelf());

    builder->ShowTwoButtonsWindow("Pick", "Left", {}, "Right", {});
    EXPECT_EQ(base->dialogButtons[0]->title->GetText(), "Left");
    EXPECT_FALSE(base->dialogButtons[2]->gameObject->ActiveSelf());
    EXPECT_EQ(back->MarkerCount(), 0);
    EXPECT_EQ(StackSize(), 0) << "not part of the pop-up stack";
}

TEST_F(MessageDialogTest, AMessageShownByAButtonActionStaysOpen) {
    DialogWindowsBuilder* builder = DialogWindowsBuilder::Instance();
    // The action of First shows Second inside the click itself. Closing after the action would
    // take Second away, so the close has to come first.
    builder->ShowOkCancelMessage("First", [&] { builder->ShowSimpleOkMessage("Second"); }, {});
    Tap(rt::GameObject::Find("MessageButton1"));
    EXPECT_TRUE(builder->dialogBase->IsShown());
    EXPECT_EQ(builder->dialogBase->message->GetText(), "Second");
}

// A menu of three entries with labels, as the HUD builds it.
class PopUpWindowTest : public UiFixture {
protected:
    PopUpWindowTest() {
        rt::GameObject* canvas = MakeCanvas();
        rt::GameObject* o = rt::GameObject::Create("Menu", canvas);
        menu = o->AddComponent<PopUpWindow>();
        menu->portraitYoffset = 600;
        menu->lanscapeYoffset = 420;
        menu->height = o->AddComponent<rt::LayoutElement>();
        for (int i = 0; i < 3; ++i) {
            rt::GameObject* entry = rt::GameObject::Create("Entry" + std::to_string(i), o);
            rt::GameObject::Create("Label", entry)->AddComponent<rt::Text>();
            menu->popUpButtons.emplace_back(entry->AddComponent<PopUpButton>());
        }
        menu->hide();
    }
    PopUpWindow* menu = nullptr;
};

TEST_F(PopUpWindowTest, ShowFillsEntriesInOrderAndHideClosesEverything) {
    int daily = 0;
    // Two models for three entries: the spare one is switched off, and Stats, with no action, is
    // greyed but can still be clicked.
    menu->show({ButtonModel().setTitle("Daily Challenge").setAction([&] { ++daily; }), ButtonModel().setTitle("Stats")});
    EXPECT_TRUE(menu->isOpened());
    EXPECT_TRUE(menu->gameObject->ActiveSelf());
    EXPECT_FALSE(menu->popUpButtons[2]->gameObject->ActiveSelf());
    EXPECT_EQ(menu->popUpButtons[0]->Label()->GetText(), "Daily Challenge");
    EXPECT_EQ(menu->popUpButtons[0]->Label()->GetColor(), rt::Color::White());
    EXPECT_EQ(menu->popUpButtons[1]->Label()->GetColor(), PopUpButton::DISABLED_COLOR);
    menu->popUpButtons[0]->Click();
    EXPECT_EQ(daily, 1);
    menu->popUpButtons[1]->Click();
    EXPECT_FALSE(menu->isOpened()) << "an entry without an action hides the menu";

    // A single model also works without a list. Entry 1 was in use a moment ago and must be
    // switched off again.
    menu->show(ButtonModel().setTitle("Only"));
    EXPECT_TRUE(menu->isOpened());
    EXPECT_FALSE(menu->popUpButtons[1]->gameObject->ActiveSelf());
    menu->hide();
    EXPECT_FALSE(menu->isOpened());
    EXPECT_FALSE(menu->gameObject->ActiveSelf());
}

TEST_F(PopUpWindowTest, MinimumHeightFollowsTheOrientation) {
    rt::Screen::SetDeviceOrientationOverride(rt::DeviceOrientation::Portrait);
    menu->show(ButtonModel().setTitle("Only"));
    EXPECT_FLOAT_EQ(menu->height->minHeight, 600.0f);
    // The menu stays open without another show, so the new height has to be picked up within one
    // frame.
    rt::Screen::SetDeviceOrientationOverride(rt::DeviceOrientation::LandscapeRight);
    Frames(1);
    EXPECT_FLOAT_EQ(menu->height->minHeight, 420.0f);
}

} // namespace
