#pragma once

#include "runtime/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace rt {

// Scenes are builder functions registered by name. Loading one happens at the end of the frame: every object
// not kept with DontDestroyOnLoad is destroyed, then the builder creates the new scene's objects.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static std::vector<std::string> SceneNames();
    // False (and a log line) when no scene has this name.
    static bool LoadScene(const std::string& name);
    static const std::string& ActiveSceneName() { return activeScene_; }
    // Raised after a scene's builder has run, with the scene's name.
    static Event<const std::string&>& SceneLoaded() { return sceneLoaded_; }

private:
    friend class Engine;
    static const Builder* Find(const std::string& name);
    static inline std::string activeScene_;
    static inline Event<const std::string&> sceneLoaded_;
};

} // namespace rt
