#pragma once

#include <functional>

// What start-up and sound need of the match-resume component of the game scene: whether the scene has
// finished rebuilding a saved match (or decided to deal a new one), and the start-up guard that forces it.
class IMatchResume {
public:
    using Locator = std::function<IMatchResume*()>;

    virtual ~IMatchResume() = default;
    virtual bool LoadSuccess() const = 0;
    virtual void SetLoadSuccess(bool value) = 0;

    // The match-resume object of the running scene, or null when there is none.
    static IMatchResume* Current();
    // The app tells where the match-resume object is found; an empty locator means there is none.
    static void SetLocator(Locator locator);

private:
    static inline Locator locator;
};
