#pragma once

#include "runtime/Backend.h"
#include "runtime/EventSystem.h"
#include "runtime/FrameTimes.h"
#include "runtime/InputEvent.h"
#include "runtime/Ref.h"
#include "runtime/RoutineScheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class Component;
class GameObject;
class RenderTarget;

// The frame loop and owner of the scene. One engine is current at a time; the static helpers (GameObject::Find,
// Time, Screen, SceneManager...) work on it. A frame runs, in order: posted tasks, answers of finished HTTP
// requests, input and pointer events, Start of new components, fixed updates (with their routines) for every
// 0.02 s of scaled time, Update, routines that waited for the frame, for seconds, for a condition or for an
// operation, LateUpdate, layout, drawing, end-of-frame routines, destruction of objects destroyed this frame, and
// last a scene load asked for this frame.
class Engine {
public:
    // The longest an idle window sleeps without an event or a timer due.
    static constexpr double IDLE_FRAME_SECONDS = 0.25;

    explicit Engine(std::unique_ptr<Backend> backend);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    // One frame of `unscaledSeconds`.
    void Step(double unscaledSeconds);
    // Test helpers: whole frames of `frameSeconds` each.
    void StepFrames(int frames, double frameSeconds = 1.0 / 60.0);
    void StepSeconds(double seconds, double frameSeconds = 1.0 / 60.0);
    // The real-time loop: frames until Quit, paced by the target frame rate, sleeping when idle.
    void Run();
    // The real-time loop for `seconds` (or until Quit).
    void RunFor(double seconds);
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Runs `task` on the main thread at the start of the next frame; safe to call from any thread.
    void Post(std::function<void()> task);

    // Drawing: draws every canvas in hierarchy order into `target`.
    void Draw(RenderTarget& target);
    bool NeedsRedraw() const;
    void MarkDrawn();
    // The UI layout pass (canvas rectangles and scalers, layout groups); run by every frame before drawing.
    void Layout();

    Backend& GetBackend() { return *backend_; }
    RoutineScheduler& Routines() { return routines_; }
    // How long the shown frames took to make, since the driver last cleared it.
    FrameTimes& ShownFrameTimes() { return frameTimes_; }
    EventSystem& Events() { return events_; }
    // Feeds an event as if the backend had delivered it; handled in the next frame.
    void Inject(InputEvent event) { injected_.push_back(std::move(event)); }

    // Focus and pause reach every active component.
    void SetApplicationFocus(bool focused);
    void SetApplicationPause(bool paused);

    void Log(const std::string& line) const;
    void SetLogSink(std::function<void(const std::string&)> sink) { logSink_ = std::move(sink); }

    // Scene objects.
    GameObject* CreateObject(std::string name, GameObject* parent);
    GameObject* Find(std::string_view name) const;
    std::vector<std::unique_ptr<GameObject>>& Roots() { return roots_; }
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void QueueDestroy(GameObject* object, float delay);
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    // Scene loading (through SceneManager).
    void RequestSceneLoad(std::string name) { pendingScene_ = std::move(name); }
    void LoadSceneNow(const std::string& name);

private:
    friend class GameObject;
    friend class Component;

    void Register(Component* component);
    void Unregister(Component* component);
    void Activate(Component* component);
    void Deactivate(Component* component);
    void ProcessEvents();
    void RunFixedUpdates();
    void StartPending();
    // Calls `call` on every live component; an exception from one is logged with `what` and its object's name.
    template <class F>
    void ForEachLive(const char* what, F&& call);
    template <class F>
    void Guarded(const char* what, const GameObject* object, F&& call) const;
    void FlushDestroyed();
    void TearDown(GameObject& object);

    std::unique_ptr<Backend> backend_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> registry_;
    std::vector<Component*> pendingStart_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::pair<double, Ref<GameObject>>> timedDestroyQueue_;
    RoutineScheduler routines_;
    EventSystem events_;
    FrameTimes frameTimes_;
    std::vector<InputEvent> injected_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::string pendingScene_;
    std::function<void(const std::string&)> logSink_;
    double fixedAccumulator_ = 0;
    // Components registered so far, and the activation version and count of the last pass over pendingStart_.
    std::uint64_t registrations_ = 0;
    std::pair<std::uint64_t, std::uint64_t> startedAt_{0, 0};
    std::uint64_t drawnVersion_ = 0;
    bool quitRequested_ = false;
    // The last frame drew nothing and handled no input, so the loop may sleep past the next frame.
    bool idle_ = false;
    bool handledEvents_ = false;
    bool deferEvents_ = false;
    bool tearingDown_ = false;
    Engine* previous_ = nullptr;
};

} // namespace rt
