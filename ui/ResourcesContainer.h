#pragma once

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Prefab.h"
#include "runtime/Ref.h"
#include "runtime/platform/AssetNotFound.h"

#include <any>
#include <memory>

class GameSettings;
class WindowSettings;

// The shared assets and objects of the game, on the scene object "ResourcesContainer". Settings assets of other
// subsystems (the dance animation, image and sound settings) are held by their owner's type and read back with
// the same type.
class ResourcesContainer : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "ResourcesContainer";

    rt::Prefab refHUD;
    rt::Prefab refPanel;
    rt::Prefab refDialog;
    rt::Ref<rt::GameObject> refSoundSystem;
    std::any refAnim;
    std::shared_ptr<::GameSettings> refGameSettings;
    std::any refImageSettings;
    std::any refSoundSettings;
    std::shared_ptr<::WindowSettings> refWindowSettings;

    // The container of the scene, found by its object's name on first use; null when there is none.
    static ResourcesContainer* Instance();

    static const rt::Prefab& HUD() { return Require().refHUD; }
    static const rt::Prefab& Panel() { return Require().refPanel; }
    static const rt::Prefab& Dialog() { return Require().refDialog; }
    static rt::GameObject* SoundSystem() { return Require().refSoundSystem.Get(); }
    static std::shared_ptr<::GameSettings> GameSettings();
    static std::shared_ptr<::WindowSettings> WindowSettings();
    template <class T>
    static std::shared_ptr<T> Anim() { return Typed<T>(Require().refAnim); }
    template <class T>
    static std::shared_ptr<T> ImageSettings() { return Typed<T>(Require().refImageSettings); }
    template <class T>
    static std::shared_ptr<T> SoundSettings() { return Typed<T>(Require().refSoundSettings); }

    void Awake() override;
    void OnDestroy() override;

private:
    static ResourcesContainer& Require();
    template <class T>
    static std::shared_ptr<T> Typed(const std::any& slot) {
        if (const auto* held = std::any_cast<std::shared_ptr<T>>(&slot); held != nullptr && *held) {
            return *held;
        }
        throw rt::platform::AssetNotFound(typeid(T).name());
    }

    static inline rt::Ref<ResourcesContainer> instance;
};
