/*
 * Checks the loader's panels on objects made by hand: menus that enter themselves in a shared
 * list, the cookie notice and the fold-out privacy entry. The menu list, the menu names, the
 * region override and the save are static and outlast a test, so SetUp and TearDown clear them
 * around each one.
 */
#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/platform/Device.h"
#include "services/loader/Loader.h"
#include "services/loader/UI_Cookie.h"
#include "services/loader/UI_GDPR.h"
#include "services/loader/UI_Menu.h"
#include "tests/services/ServicesFixture.h"

namespace {

class LoaderPanelsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ManagerSave::Unload();
        UI_Menu::menuList.clear();
        UI_Menu::currentMenu.clear();
        UI_Menu::previousMenu.clear();
    }
    void TearDown() override {
        rt::platform::Device::SetRegionOverride(std::nullopt);
        UI_Menu::menuList.clear();
        ServicesFixture::TearDown();
        ManagerSave::Unload();
    }
};

TEST_F(LoaderPanelsTest, MenusRegisterHiddenAndOpeningOneClosesTheOthers) {
    auto* main = rt::GameObject::Create("Main")->AddComponent<UI_Menu>();
    auto* named = rt::GameObject::Create("Panel")->AddComponent<UI_Menu>();
    // Named only after the component has registered, and still found, so the name is read at
    // lookup and not at registration. A menu without a name goes by its object's name, as "Main"
    // does; once named, "Panel" no longer finds this one.
    named->menuName = "Options";
    EXPECT_FALSE(main->gameObject->ActiveSelf());
    EXPECT_EQ(UI_Menu::menuList.size(), 2u);
    EXPECT_EQ(UI_Menu::GetMenu("Options"), named);
    EXPECT_EQ(UI_Menu::GetMenu("Panel"), nullptr);
    EXPECT_TRUE(log.Contains("No menu found for : Panel"));

    UI_Menu::Open("Main");
    UI_Menu::Open("Options");
    EXPECT_FALSE(main->gameObject->ActiveSelf());
    EXPECT_TRUE(named->gameObject->ActiveSelf());
    EXPECT_EQ(UI_Menu::currentMenu, "Options");
    EXPECT_EQ(UI_Menu::previousMenu, "Main");
    // An unknown name still closes the menu that was open, which leaves none showing.
    UI_Menu::Open("Nowhere");
    EXPECT_FALSE(named->gameObject->ActiveSelf());
}

TEST_F(LoaderPanelsTest, TheCookieNoticeClosesByItselfInTheUsAndOtherwiseAfterAcceptAndContinue) {
    rt::platform::Device::SetRegionOverride("US");
    rt::GameObject* panel = rt::GameObject::Create("MenuCookie");
    auto* cookie = panel->AddComponent<UI_Cookie>();
    // Assigned before Init, because Init is what hides the button until the player accepts.
    cookie->buttonContinue = rt::GameObject::Create("Continue", panel);
    cookie->Init();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(cookie->buttonContinue->ActiveSelf());
    engine->StepFrames(2);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(ManagerSave::GetBool(Loader::VAR_COOKIE, false));

    // Elsewhere the player answers.
    ManagerSave::SetBool(Loader::VAR_COOKIE, false, true);
    rt::platform::Device::SetRegionOverride("DE");
    // The same panel is used again with its stored answer taken back. Outside the US it stays open
    // over the frames that closed it before; accepting only reveals the second button, and
    // continuing closes the panel.
    cookie->Init();
    engine->StepFrames(2);
    EXPECT_TRUE(panel->ActiveSelf());
    cookie->OnClickAccept();
    EXPECT_TRUE(cookie->buttonContinue->ActiveSelf());
    cookie->OnClickContinue();
    engine->StepFrames(2);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(ManagerSave::GetBool(Loader::VAR_COOKIE, false));
}

TEST_F(LoaderPanelsTest, ThePrivacyEntryFoldsItsArrowAndButtonOutTogether) {
    rt::GameObject* entry = rt::GameObject::Create("Privacy");
    rt::GameObject* arrow = rt::GameObject::Create("Arrow", entry);
    rt::GameObject* button = rt::GameObject::Create("Consent", entry);
    button->SetActive(false);
    // Added after both children exist, since the component is given no references and has to find
    // the arrow and the button under its own object.
    auto* gdpr = entry->AddComponent<UI_GDPR>();
    gdpr->OnClickSettings();
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(gdpr->Arrow(), arrow);
    EXPECT_EQ(gdpr->ConsentButton(), button);
}

} // namespace
