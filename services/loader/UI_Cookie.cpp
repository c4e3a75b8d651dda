/*
 * Runs the cookie notice from Init to the stored answer. Both ways of closing, the Continue button
 * and the automatic one, end in the same Continue routine.
 */
#include "services/loader/UI_Cookie.h"

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/Wait.h"
#include "runtime/platform/Device.h"
#include "runtime/platform/UrlOpener.h"
#include "services/Settings.h"
#include "services/loader/Loader.h"

void UI_Cookie::Init() {
    gameObject->SetActive(true);
    if (buttonContinue)
        buttonContinue->SetActive(false);
    // A stored answer stops only this automatic closing; Init shows the notice either way.
    if (rt::platform::Device::Region() == AUTO_CLOSE_REGION && !ManagerSave::GetBool(Loader::VAR_COOKIE, false))
        StartRoutine(Continue());
}

void UI_Cookie::OnClickAccept() {
    if (buttonContinue)
        buttonContinue->SetActive(true);
}

void UI_Cookie::OnClickContinue() {
    StartRoutine(Continue());
}

void UI_Cookie::OnClickPP() {
    rt::platform::UrlOpener::Open(Settings::Instance().URLPrivacy());
}

rt::Routine UI_Cookie::Continue() {
    // Init and the click handler return before the answer is stored and the notice hidden.
    co_await rt::Wait::NextFrame();
    ManagerSave::SetBool(Loader::VAR_COOKIE, true, true);
    gameObject->SetActive(false);
}
