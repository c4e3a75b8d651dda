/*
 * Drives the scene: owns the root objects, keeps a registry of components and runs them frame by
 * frame. Step is one frame: time and input advance, posted tasks and events are handled,
 * components start and update, then come layout, drawing, and last the queued destructions and
 * scene change. RunFor calls Step against the backend's clock and sleeps longer while idle_ holds.
 * Callbacks may create or destroy components in the middle of a loop, so the component lists are
 * walked by index and removed entries stay null until a sweep. Post only queues under a lock; the
 * tasks run inside Step.
 */
#include "runtime/Engine.h"

#include "runtime/Canvas.h"
#include "runtime/CanvasGroup.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Graphic.h"
#include "runtime/Input.h"
#include "runtime/LayoutGroup.h"
#include "runtime/RectMask2D.h"
#include "runtime/Redraw.h"
#include "runtime/RenderTarget.h"
#include "runtime/SceneManager.h"
#include "runtime/Screen.h"
#include "runtime/Time.h"
#include "runtime/platform/AudioMixer.h"
#include "runtime/platform/HttpClient.h"
#include "runtime/platform/Log.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

namespace rt {

namespace {
// The engine built last. Each one remembers its predecessor and puts it back when destroyed, so
// engines must end in reverse order of creation.
Engine* current = nullptr;
}

Engine::Engine(std::unique_ptr<Backend> backend) : backend_(std::move(backend)), previous_(current)
{
    // Checked before the shared state is touched, so a failed construction leaves the previous
    // engine current.
    if (!backend_) {
        throw std::invalid_argument("engine needs a backend");
    }
    current = this;
    // Time, input and screen state is shared and would otherwise carry over from an earlier
    // engine.
    Time::Reset();
    Input::Reset();
    Screen::Reset();
    SceneManager::activeScene_.clear();
    routines_.SetErrorSink([this](const std::string& e) { Log("Routine error: " + e); });
    Redraw::Request();
}

Engine::~Engine()
{
    tearingDown_ = true;
    // Takes the last root afresh on each pass, as OnDestroy code may change the list. This engine
    // stays current until the roots are gone, so that code can still reach it.
    while (!roots_.empty()) {
        DestroyNow(roots_.back().get());
    }
    current = previous_;
}

Engine& Engine::Current()
{
    if (current == nullptr) {
        throw std::logic_error("no engine is running");
    }
    return *current;
}

bool Engine::HasCurrent()
{
    return current != nullptr;
}

void Engine::Log(const std::string& line) const
{
    if (logSink_) {
        logSink_(line);
    } else {
        // The engine only logs what went wrong (a routine that threw, a scene or a sprite missing).
        platform::Log::Warn(line);
    }
}

void Engine::Post(std::function<void()> task)
{
    {
        std::lock_guard lock(postMutex_);
        posted_.push_back(std::move(task));
    }
    backend_->Wake();
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent)
{
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent != nullptr) {
        parent->Adopt(std::move(object), -1);
    } else {
        roots_.push_back(std::move(object));
    }
    Redraw::Request();
    return raw;
}

namespace {
// Depth first, active objects only, in hierarchy order.
GameObject* FindActive(GameObject& object, std::string_view name)
{
    // An inactive object hides its whole subtree, not just itself.
    if (!object.ActiveSelf() || object.IsDestroying()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindActive(*object.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

GameObject* Engine::Find(std::string_view name) const
{
    for (const auto& root : roots_) {
        if (GameObject* found = FindActive(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

void Engine::Register(Component* component)
{
    registry_.push_back(component);
    pendingStart_.push_back(component);
    // Changes the stamp that StartPending compares, so the newcomer is looked at.
    ++registrations_;
}

void Engine::Unregister(Component* component)
{
    // Nulled rather than erased, so the index loops in ForEachLive and StartPending do not skip an
    // entry when a callback destroys a component.
    std::replace(registry_.begin(), registry_.end(), component, static_cast<Component*>(nullptr));
    std::replace(pendingStart_.begin(), pendingStart_.end(), component, static_cast<Component*>(nullptr));
}

void Engine::Activate(Component* c)
{
    if (c->removed_) {
        return;
    }
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Awake also runs on a disabled component, and it may itself disable, remove or deactivate the
    // component; hence the full check afterwards.
    if (c->enabled_ && !c->enableCalled_ && !c->removed_ && c->gameObject->ActiveInHierarchy()) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
}

void Engine::Deactivate(Component* c)
{
    routines_.StopAll(c);
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

void Engine::QueueDestroy(GameObject* object)
{
    destroyQueue_.emplace_back(object);
}

void Engine::QueueDestroy(GameObject* object, float delay)
{
    // Due in game time from now. The Ref turns empty if the object goes earlier, and
    // FlushDestroyed then drops the entry.
    timedDestroyQueue_.emplace_back(Time::TimeSinceStart() + delay, Ref<GameObject>(object));
}

void Engine::QueueDestroy(Component* component)
{
    componentDestroyQueue_.emplace_back(component);
}

void Engine::TearDown(GameObject& object)
{
    // Marked before any callback runs, so a Find made from one passes over this object.
    object.destroying_ = true;
    // Children go before their parent's own components. The memory stays until DestroyNow lets go
    // of the top object, so an OnDestroy can still read objects torn down before it.
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        TearDown(*object.children_[i]);
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->removed_) {
            continue;
        }
        Deactivate(c);
        if (c->awoken_) {
            c->OnDestroy();
        }
        // Done once more, as OnDestroy could have started a routine while removed_ was still
        // false.
        routines_.StopAll(c);
        c->removed_ = true;
        Unregister(c);
    }
}

void Engine::DestroyNow(GameObject* object)
{
    TearDown(*object);
    std::unique_ptr<GameObject> owned = object->Detach();
    Redraw::Request();
    owned.reset();
}

void Engine::DestroyNow(Component* component)
{
    if (component->removed_) {
        return;
    }
    Deactivate(component);
    if (component->awoken_) {
        component->OnDestroy();
    }
    routines_.StopAll(component);
    component->removed_ = true;
    Unregister(component);
    auto& list = component->gameObject->components_;
    const auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        list.erase(it);
    }
    // The cached draw parts may still point at the component just freed.
    component->gameObject->partsKnown_ = false;
    Redraw::Request();
}

void Engine::FlushDestroyed()
{
    if (!timedDestroyQueue_.empty()) {
        const double now = Time::TimeSinceStart();
        for (auto& [when, ref] : timedDestroyQueue_) {
            if (when <= now) {
                GameObject::Destroy(ref.Get());
            }
        }
        std::erase_if(timedDestroyQueue_, [now](const auto& entry) { return entry.first <= now || !entry.second; });
    }
    // Moved out first: a component queued by an OnDestroy in this loop goes into the emptied queue
    // and waits for the next flush, and the vector being walked does not change.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components) {
        if (Component* c = ref.Get()) {
            DestroyNow(c);
        }
    }
    // Taken after the components are gone, so objects queued by their OnDestroy still go in this
    // flush. One that went with its parent earlier in the loop reads as null.
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects) {
        if (GameObject* o = ref.Get()) {
            DestroyNow(o);
        }
    }
}

void Engine::LoadSceneNow(const std::string& name)
{
    // Looked up before anything is destroyed, so an unknown name leaves the old scene standing.
    const SceneManager::Builder* builder = SceneManager::Find(name);
    if (builder == nullptr) {
        throw std::runtime_error("Scene '" + name + "' couldn't be loaded: no scene has that name");
    }
    // Gathered first, because DestroyNow takes objects out of roots_, which must not change while
    // it is iterated.
    std::vector<GameObject*> doomed;
    for (const auto& root : roots_) {
        if (!root->keepOnLoad_) {
            doomed.push_back(root.get());
        }
    }
    for (GameObject* o : doomed) {
        DestroyNow(o);
    }
    events_.Reset();
    // Set before the builder runs, so code in the new scene already reads the new name.
    SceneManager::activeScene_ = name;
    (*builder)();
    SceneManager::sceneLoaded_.Invoke(name);
    Redraw::Request();
}

template <class F>
void Engine::Guarded(const char* what, const GameObject* object, F&& call) const
{
    // A fault in one component's code must not end the app: it is logged, and the frame and the game go on.
    try {
        call();
    } catch (const std::exception& error) {
        Log(std::string("EXCEPTION IN ") + what + (object != nullptr ? " of " + object->Name() : "") + ": " +
            error.what());
    } catch (...) {
        Log(std::string("EXCEPTION IN ") + what + (object != nullptr ? " of " + object->Name() : ""));
    }
}

template <class F>
void Engine::ForEachLive(const char* what, F&& call)
{
    // Components registered during the pass wait for the next one. Entries are fetched by index
    // because registering may move the vector's storage.
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry_[i];
        if (c != nullptr && c->started_ && c->enabled_ && !c->removed_ && c->gameObject->ActiveInHierarchy()) {
            Guarded(what, c->gameObject, [&] { call(*c); });
        }
    }
}

void Engine::ProcessEvents()
{
    // Returns before polling, so injected and backend events are left for the next Step.
    if (deferEvents_) {
        return;
    }
    bool mouseMoved = false;
    std::vector<InputEvent> events = std::move(injected_);
    injected_.clear();
    backend_->PollEvents(events);
    handledEvents_ = !events.empty();
    for (const InputEvent& e : events) {
        switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            // A repeated KeyDown while the key is held is not a new press.
            if (!Input::held_.contains(e.key)) {
                Input::down_.insert(e.key);
            }
            Input::held_.insert(e.key);
            break;
        case InputEvent::Kind::KeyUp:
            Input::held_.erase(e.key);
            // A key in used_ has its release swallowed: the erase removes the mark and up_ is left
            // alone.
            if (!Input::used_.erase(e.key)) {
                Input::up_.insert(e.key);
            }
            break;
        case InputEvent::Kind::Text:
            Input::typed_ += e.text;
            break;
        case InputEvent::Kind::FocusChanged:
            SetApplicationFocus(e.focused);
            break;
        case InputEvent::Kind::PauseChanged:
            SetApplicationPause(e.paused);
            break;
        case InputEvent::Kind::Quit:
            Quit();
            break;
        case InputEvent::Kind::PointerDown:
            Input::pressedIds_.insert(e.pointerId);
            Input::pointerDown_ = true;
            Input::pointer_ = e.position;
            Guarded("a pointer event", nullptr, [&] { events_.Handle(e); });
            break;
        case InputEvent::Kind::PointerUp:
            Input::pressedIds_.erase(e.pointerId);
            Input::pointerUp_ = true;
            Input::pointer_ = e.position;
            Guarded("a pointer event", nullptr, [&] { events_.Handle(e); });
            break;
        case InputEvent::Kind::PointerMove:
            Input::pointer_ = e.position;
            Guarded("a pointer event", nullptr, [&] { events_.Handle(e); });
            mouseMoved = mouseMoved || e.pointerId == 0;
            break;
        case InputEvent::Kind::Scroll:
            Guarded("a pointer event", nullptr, [&] { events_.Handle(e); });
            break;
        }
    }
    // The cursor follows the mouse once a frame, not at every motion event.
    if (mouseMoved && !Input::PointerPressed()) {
        backend_->SetHandCursor(events_.CanDragAt(Input::pointer_));
    }
}

void Engine::RunFixedUpdates()
{
    // Time that does not fill a step is carried over: starting from zero, 0.05 s with a 0.02 s
    // step runs two steps and leaves 0.01 s.
    fixedAccumulator_ += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    if (step <= 0) {
        return;
    }
    // A small epsilon keeps 0.02 s frames from skipping a step to rounding.
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        Time::SetFixedPhase(true);
        ForEachLive("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        routines_.ResumeFixedUpdate();
        Time::SetFixedPhase(false);
    }
}

void Engine::StartPending()
{
    // What waits for its Start waits on an inactive object or a disabled flag: nothing to look at again until
    // one of those changes or a component arrives.
    const std::pair<std::uint64_t, std::uint64_t> stamp{GameObject::ActivationVersion(), registrations_};
    if (stamp == startedAt_) {
        return;
    }
    // Stored before the loop: if a Start changes activation or adds a component, the stamp no
    // longer matches and the next call looks again.
    startedAt_ = stamp;
    // Components added by a Start are started in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c == nullptr || c->started_ || c->removed_) {
            continue;
        }
        if (c->enabled_ && c->gameObject->ActiveInHierarchy()) {
            c->started_ = true;
            pendingStart_[i] = nullptr;
            Guarded("Start", c->gameObject, [c] { c->Start(); });
        }
    }
    std::erase(pendingStart_, static_cast<Component*>(nullptr));
}

void Engine::Step(double unscaledSeconds)
{
    const std::uint64_t drawnBefore = drawnVersion_;
    const auto begun = std::chrono::steady_clock::now();
    const int shownBefore = backend_->PresentedFrames();
    handledEvents_ = false;
    Time::Advance(unscaledSeconds);
    platform::AudioMixer::Current().Advance(unscaledSeconds);
    Input::BeginFrame();
    {
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard lock(postMutex_);
            // Swapped out so the tasks run without the lock; a task can then post another, which
            // runs in the next frame.
            tasks.swap(posted_);
        }
        for (auto& task : tasks) {
            Guarded("a posted task", nullptr, task);
        }
    }
    // Answers of HTTP requests finished since the last frame reach their callers here, on the main thread.
    platform::HttpClient::Current().Poll();
    ProcessEvents();
    // Starts what tasks and events created before any fixed step runs. The second pass below does
    // the same for what the fixed steps created, so that Start comes before the first Update.
    StartPending();
    RunFixedUpdates();
    StartPending();
    ForEachLive("Update", [](Component& c) { c.Update(); });
    routines_.ResumeUpdate();
    ForEachLive("LateUpdate", [](Component& c) { c.LateUpdate(); });
    // After LateUpdate, so the frame is drawn with the positions the updates settled on.
    Layout();
    backend_->Present(*this);
    if (backend_->PresentedFrames() != shownBefore) {
        frameTimes_.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    }
    // Idle means that nothing was drawn, no event came and no redraw is waiting.
    idle_ = drawnVersion_ == drawnBefore && !handledEvents_ && Redraw::Version() == drawnVersion_;
    routines_.ResumeEndOfFrame();
    // Queued destructions and scene changes wait until the frame has been presented and no
    // component loop is running.
    FlushDestroyed();
    if (!pendingScene_.empty()) {
        // Emptied first, so a scene load asked for while this one is being built is kept for the
        // next frame.
        const std::string name = std::exchange(pendingScene_, {});
        LoadSceneNow(name);
    }
    std::erase(registry_, static_cast<Component*>(nullptr));
}

void Engine::StepFrames(int frames, double frameSeconds)
{
    for (int i = 0; i < frames && !quitRequested_; ++i) {
        backend_->SleepUntil(backend_->Now() + frameSeconds);
        Step(frameSeconds);
    }
}

void Engine::StepSeconds(double seconds, double frameSeconds)
{
    // Rounds to the nearest frame count: 0.5 s in 0.3 s frames is 1.67, so two frames.
    const int frames = static_cast<int>(seconds / frameSeconds + 0.5);
    StepFrames(frames, frameSeconds);
}

void Engine::Run()
{
    RunFor(std::numeric_limits<double>::infinity());
}

void Engine::RunFor(double seconds)
{
    const double start = backend_->Now();
    double last = start;
    bool sleptIdle = false;
    double plannedWake = start;
    // The time that the current run of frames that changed nothing has stepped through.
    double idleTime = 0;
    while (!quitRequested_ && last - start < seconds) {
        const int rate = Time::TargetFrameRate();
        const double frame = rate > 0 ? 1.0 / rate : 1.0 / 60.0;
        const double now = backend_->Now();
        double elapsed = now - last;
        // At 60 frames a second, a wake 0.1 s after the last frame gives steps of about 0.083 s
        // and 0.017 s. The 0.001 s margin keeps a sleep that ended on schedule from counting as an
        // early wake.
        if (sleptIdle && elapsed > frame && now < plannedWake - 0.001) {
            // Woken from an idle sleep by input: the time slept passes in a frame of its own, without the input, so an
            // animation that the input starts begins with a frame's step rather than the whole pause.
            deferEvents_ = true;
            Step(elapsed - frame);
            deferEvents_ = false;
            elapsed = frame;
        }
        Step(elapsed);
        last = now;
        double wake = now + frame;
        sleptIdle = false;
        idleTime = idle_ ? idleTime + elapsed : 0.0;
        // A frame between two fixed steps changes nothing while a fixed-step animation (the win dance) runs: the
        // loop sleeps only once nothing has changed for a whole fixed step.
        const double fixedStep = Time::TimeScale() > 0 ? Time::FixedDeltaTime() / Time::TimeScale() : 0.0;
        if (idle_ && idleTime >= fixedStep) {
            // Nothing was drawn and no input came: sleep until an event, a routine's or a delayed destruction's
            // time, a frame asked for, or at most IDLE_FRAME_SECONDS for code that watches time in Update.
            double due = std::min(IDLE_FRAME_SECONDS, routines_.SecondsUntilDue());
            for (const auto& [when, ref] : timedDestroyQueue_) {
                // Turns game time into real time: 2 s ahead at scale 0.5 is 4 s of sleep. At scale
                // 0 the entry cannot come due and does not shorten the sleep.
                due = std::min(due, Time::TimeScale() > 0 ? (when - Time::TimeSinceStart()) / Time::TimeScale() : due);
            }
            due = std::min(due, Time::TakeRequestedFrameTime() - Time::UnscaledTime());
            if (due > frame) {
                wake = now + due;
                sleptIdle = true;
            }
        } else {
            // The next frame follows at the normal pace, so the request is taken without using its
            // time.
            Time::TakeRequestedFrameTime();
        }
        // Cuts the last sleep at the end of the run; for Run that end is infinite.
        plannedWake = std::min(wake, start + seconds);
        backend_->SleepUntil(plannedWake);
    }
}

void Engine::SetApplicationFocus(bool focused)
{
    ForEachLive("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SetApplicationPause(bool paused)
{
    ForEachLive("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

bool Engine::NeedsRedraw() const
{
    return drawnVersion_ != Redraw::Version();
}

void Engine::MarkDrawn()
{
    // Step sees the changed value and knows the frame was drawn; NeedsRedraw then stays false
    // until the redraw version moves on.
    drawnVersion_ = Redraw::Version();
}

void Engine::Layout()
{
    const Vector2 screen = backend_->ScreenSize();
    for (Canvas* canvas : Canvas::SortedRootCanvases()) {
        canvas->FitToScreen(screen);
    }
    LayoutGroup::LayoutAll();
}

namespace {
void DrawSubtree(GameObject& object, const Matrix2D& parentWorld, float parentAlpha, RenderTarget& target)
{
    if (!object.ActiveSelf() || object.IsDestroying()) {
        return;
    }
    const Matrix2D world = parentWorld * object.Transform().LocalMatrix();
    const GameObject::DrawParts& parts = object.Parts();
    float alpha = parentAlpha;
    // Alphas multiply: 0.5 under 0.5 draws at 0.25, while a group that ignores its parents starts
    // again from its own alpha.
    for (const CanvasGroup* group : parts.groups) {
        if (group->Enabled()) {
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        }
    }
    if (alpha <= 0.0f) {
        return;
    }
    const bool clips = parts.mask != nullptr && parts.mask->Enabled();
    // Pushed before the object's own graphics, so the mask cuts them as well as the children.
    if (clips) {
        target.PushClip(object.Transform().WorldRect());
    }
    const DrawContext context{world, alpha};
    for (Graphic* graphic : parts.graphics) {
        if (graphic->Enabled()) {
            graphic->Draw(target, context);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        DrawSubtree(*object.Child(i), world, alpha, target);
    }
    if (clips) {
        target.PopClip();
    }
}
} // namespace

void Engine::Draw(RenderTarget& target)
{
    for (Canvas* canvas : Canvas::SortedRootCanvases()) {
        DrawSubtree(*canvas->gameObject, Matrix2D::Identity(), 1.0f, target);
    }
}

} // namespace rt
