#pragma once

namespace SmartOrientation {

// The HUD as the orientation layouts reach it. The HUD registers itself while it lives.
class IHUDLayout {
public:
    virtual ~IHUDLayout() = default;

    // True while the HUD is hidden for a finished game.
    virtual bool WinGame() const = 0;
    virtual void VisibleLayout(bool visible) = 0;
    virtual void ToggleBottomPanel() = 0;

    // The HUD of the scene, or none.
    static IHUDLayout* Current() { return current_; }
    static void SetCurrent(IHUDLayout* hud) { current_ = hud; }
    // Clears the registration only when it is still `hud`'s.
    static void ClearCurrent(const IHUDLayout* hud)
    {
        if (current_ == hud) {
            current_ = nullptr;
        }
    }

private:
    static inline IHUDLayout* current_ = nullptr;
};

} // namespace SmartOrientation
