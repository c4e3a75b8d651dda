/*
 * Acts when the key is released, so holding it down does nothing yet.
 */
#include "ui/QuitGame.h"

#include "runtime/Application.h"
#include "runtime/Input.h"

void QuitGame::Update() {
    if (!rt::Input::GetKeyUp(rt::KeyCode::Escape)) {
        return;
    }
#if defined(__ANDROID__)
    rt::Application::MoveToBackground();
#else
    rt::Application::Quit();
#endif
}
