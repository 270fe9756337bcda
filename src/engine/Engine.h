#pragma once
// The engine: the one scene, the frame loop, time, calls by name, routines and the main-thread queue.
//
// One frame (Step), in this order:
//   1. queued main-thread work (host messages, finished HTTP requests), in arrival order
//   2. input systems
//   3. pending Starts, then zero or more fixed steps of 0.02 s of scaled time (FixedUpdate)
//   4. pending Starts, then Update
//   5. resumed routines, then due calls by name (Invoke / InvokeRepeating)
//   6. tween systems
//   7. LateUpdate, then the GUI pass (OnGUI; its labels are drawn last)
//   8. routines waiting for the end of the frame
//   9. deferred destroys, then the frame's saves and changed preferences are written (SaveStore::Flush,
//      PlayerPrefs::Flush)
//  10. render systems (desktop only)
// Saves requested between frames are written at the start of the next one; a pause writes them at once.
// Every call into game code is guarded (engine/GameCode.h): an exception is logged and the frame goes on.
//
// Update lists are walked over a snapshot: a component added during a pass is first called in the next
// frame; one destroyed during a pass is still called until the end of the frame (it is only marked).
// Each pass has a list of just the components it calls (started, enabled, active in the hierarchy, and of a
// class that overrides the callback), in creation order, kept up to date when any of those changes, so a
// pass touches only the components it calls.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {

enum class SystemPhase { Input, Tweens, Render };

struct EngineConfig {
    uint64_t seed = 1;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that game code talks to (the last one made and not yet destroyed).
    static Engine& Current();
    static bool HasCurrent();

    // --- scene loading ---
    // While loading, objects and components can be made and wired without any callback; FinishLoading wakes
    // every active object in scene order (Awake and OnEnable per component, object by object, depth first).
    void BeginLoading();
    void FinishLoading();
    bool loading() const { return loading_ > 0; }
    // Builds an object tree with callbacks held back, then wakes it as one (templates, pooled objects).
    GameObject* Instantiate(const std::function<GameObject*(GameObject* parent)>& build, GameObject* parent);

    // --- the frame ---
    // Runs one frame of `dt` unscaled seconds (and `realDt` real seconds; negative: same as dt).
    void Step(double dt, double realDt = -1);
    // Runs frames of dt until `seconds` of scaled time have passed (a bounded number of frames).
    // False when scaled time cannot advance (time scale 0).
    bool RunFor(double seconds, double dt = 1.0 / 60.0);
    void RunFrames(int frames, double dt = 1.0 / 60.0);

    // Systems run once per frame in their phase, in registration order. Remove with the returned id.
    int AddSystem(SystemPhase phase, std::function<void()> fn);
    void RemoveSystem(int id);

    // Thread-safe: work for the main thread, run at the start of the next frame.
    void Post(std::function<void()> fn);
    // The back key (Escape on the desktop): seen by BackKeyDown during the next frame.
    void PressBackKey() { backPending_ = true; }
    bool BackKeyDown() const { return backDown_; }
    // Application pause as the host reports it; pausing writes the queued saves.
    void SetApplicationPaused(bool paused);

    // --- scene queries ---
    size_t rootCount() const { return roots_.size(); }
    GameObject* root(size_t i) const { return roots_[i].get(); }
    std::vector<GameObject*> Roots() const;
    // Active (unless asked otherwise) components of a class, in creation order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && !c->pendingDestroy_ && (includeInactive || c->gameObject()->activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && !c->pendingDestroy_ && (includeInactive || c->gameObject()->activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // Destroys everything now, OnDestroy included (end of a test or the run).
    void DestroyAll();

    // --- time (read through engine::Time) ---
    struct TimeState {
        double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        int64_t frameCount = 0;
        bool inFixed = false;
    };
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }

    // --- internals used by GameObject and Component ---
    void DestroyDeferred(GameObject* go);
    void DestroyDeferred(Component* c);
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void OnComponentEnabled(Component* c);
    void OnComponentLeftActive(Component* c);  // stops its routines
    // Recomputes whether the passes call `c` (after its started, enabled or active state changed).
    void RefreshPasses(Component* c);
    bool callbacksHeld() const { return loading_ > 0 || holding_ > 0; }
    std::vector<std::unique_ptr<GameObject>>& rootList() { return roots_; }

    void ScheduleInvoke(Component* c, const std::string& method, double delay, double rate);
    void CancelInvokes(const Component* c, const std::string* method);
    bool HasInvoke(const Component* c, const std::string* method) const;

    RoutineHandle StartRoutine(Component* owner, std::coroutine_handle<Routine::promise_type> h);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Component* owner);
    size_t routineCount() const;
    size_t invokeCount() const;

  private:
    struct InvokeEntry {
        Handle<Component> owner;
        const Component* ownerRaw;
        std::string method;
        double due;
        double rate;  // < 0: one-shot
        bool dead = false;
    };
    struct RoutineState {
        uint64_t id;
        Handle<Component> owner;
        const Component* ownerRaw;
        std::coroutine_handle<Routine::promise_type> h;
        uint64_t parent = 0;
        bool stopped = false;
        bool running = false;
        bool done = false;
    };
    struct SystemEntry {
        int id;
        SystemPhase phase;
        std::function<void()> fn;
        bool dead = false;
    };

    void WakeSubtree(GameObject* go);
    void NotifyDestroy(GameObject* go);
    void RunStarts();
    // A pass list holds only the components it will call (started, enabled, active in the hierarchy), in
    // creation order, so a frame does not walk the thousands that sit on closed pages.
    struct PassSlot {
        Component* component;  // null once removed, until the list is next packed
        uint64_t seq;          // the component's creation order
    };
    void RunPass(int pass, void (Component::*fn)(), const char* phase);
    void AddToPass(int pass, Component* c);
    void RemoveFromPass(int pass, Component* c);
    void PackPass(int pass);
    void RunRoutines(bool endOfFrame);
    void ResumeRoutine(RoutineState& st);
    bool RoutineReady(const RoutineState& st) const;
    void FinishRoutine(RoutineState& st);
    void RunInvokes();
    void RunSystems(SystemPhase phase);
    void FlushDestroys();
    void DestroyObjectNow(std::unique_ptr<GameObject> go);
    void Sweep();
    RoutineState* FindRoutine(uint64_t id);

    EngineConfig config_;
    Engine* previous_ = nullptr;
    int loading_ = 0;
    int holding_ = 0;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // creation order; null where removed until the next sweep
    std::vector<PassSlot> passes_[Component::kPassCount];  // FixedUpdate, Update, LateUpdate, OnGUI
    size_t removedSlots_[Component::kPassCount] = {};
    bool passUnsorted_[Component::kPassCount] = {};  // appended out of creation order
    int runningPass_ = -1;                           // the pass being called, if any
    size_t runningEnd_ = 0;                          // its sorted part, [0, end)
    uint64_t runningSeq_ = 0;                        // the component it is calling
    uint64_t nextSeq_ = 0;
    size_t removedComponents_ = 0;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<InvokeEntry> invokes_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    uint64_t nextRoutineId_ = 1;
    std::vector<SystemEntry> systems_;
    int nextSystemId_ = 1;
    std::mutex postMutex_;
    std::deque<std::function<void()>> posted_;
    bool backPending_ = false;
    bool backDown_ = false;
    TimeState time_;
    int64_t fixedSteps_ = 0;
};

}  // namespace engine
