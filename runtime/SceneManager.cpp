/*
 * Keeps scene builders in one map keyed by name; loading checks the name here and hands it to the
 * engine, without running the builder.
 */
#include "runtime/SceneManager.h"

#include "runtime/Engine.h"

#include <map>

namespace rt {

namespace {
std::map<std::string, SceneManager::Builder>& Scenes()
{
    // Built on first use, so scenes can be registered during static initialisation whatever order
    // the source files run in.
    static std::map<std::string, SceneManager::Builder> scenes;
    return scenes;
}
} // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder)
{
    // A name registered again replaces its earlier builder.
    Scenes()[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name)
{
    return Scenes().contains(name);
}

std::vector<std::string> SceneManager::SceneNames()
{
    std::vector<std::string> names;
    for (const auto& [name, builder] : Scenes()) {
        names.push_back(name);
    }
    return names;
}

const SceneManager::Builder* SceneManager::Find(const std::string& name)
{
    const auto it = Scenes().find(name);
    return it != Scenes().end() ? &it->second : nullptr;
}

bool SceneManager::LoadScene(const std::string& name)
{
    if (!HasScene(name)) {
        Engine::Current().Log("Scene '" + name + "' couldn't be loaded: no scene has that name");
        return false;
    }
    Engine::Current().RequestSceneLoad(name);
    return true;
}

} // namespace rt
