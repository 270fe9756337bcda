/*
 * Runs a scene frame by frame: Step moves the clock on, then calls posted work, systems, component
 * callbacks, coroutines and named calls in a fixed order. A component is registered, woken by
 * WakeSubtree, queued for RunStarts, and then listed by RefreshPasses in the per-pass lists that
 * RunPass walks. Callbacks may add, stop or destroy things in mid-walk, so lists are walked by
 * index, removals leave holes or marks, and memory is mostly given back by FlushDestroys and Sweep
 * late in the frame. Only the queue filled by Post is guarded by a lock; the other state belongs
 * to the thread that calls Step.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/GameCode.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/ui/GUI.h"

namespace engine {
namespace {
// The engine constructed last. Each engine remembers the one before it and puts it back on
// destruction, so nested engines must end in reverse order of creation.
Engine* g_current = nullptr;
// Seconds of scaled time per FixedUpdate, so 50 steps for each scaled second.
constexpr double kFixedStep = 0.02;
// Slack for comparing summed times: ten additions of 0.1 give slightly less than 1.0, and without
// the slack a call due at 1.0 would slip to the next frame.
constexpr double kEps = 1e-9;
}  // namespace

// The initializer list saves the old current engine in previous_ before the body overwrites the
// pointer.
Engine::Engine(EngineConfig config) : config_(config), previous_(g_current) {
    g_current = this;
    Application::ResetState();
    Random::InitState(config_.seed);
    // A new engine starts with no templates, sprites or audio history of an earlier one.
    Resources::ClearTemplates();
    Resources::Reset();
    Audio::Reset();
    GUI::Clear();
}

// Objects go first, while Current() still returns this engine for their OnDisable and OnDestroy.
// Coroutine frames still left are then destroyed by hand, because a coroutine_handle does not own
// its frame.
Engine::~Engine() {
    DestroyAll();
    for (auto& st : routines_)
        if (st->h) st->h.destroy();
    routines_.clear();
    g_current = previous_;
}

// Dereferences the pointer unchecked: HasCurrent() must be true.
Engine& Engine::Current() {
    return *g_current;
}
bool Engine::HasCurrent() {
    return g_current != nullptr;
}

// ---------------------------------------------------------------- loading

void Engine::BeginLoading() {
    ++loading_;
}

// Loads are counted so that they can nest; components are woken only once no hold is left. The
// count does not go below zero.
void Engine::FinishLoading() {
    if (loading_ > 0) --loading_;
    if (callbacksHeld()) return;
    // The size is read again on each turn, so roots added by an Awake are visited too.
    for (size_t i = 0; i < roots_.size(); ++i) WakeSubtree(roots_[i].get());
}

// Builds with callbacks held, so no Awake runs on a half-built object; the finished tree is woken
// afterwards. A nested call only builds, and the outermost one wakes what hangs below the object
// it returns. A null result from build is passed on.
GameObject* Engine::Instantiate(const std::function<GameObject*(GameObject* parent)>& build,
                                GameObject* parent) {
    ++holding_;
    GameObject* go = nullptr;
    try {
        go = build(parent);
    } catch (...) {
        // The hold must be released on failure too, or no later object would be woken.
        --holding_;
        throw;
    }
    --holding_;
    if (go && !callbacksHeld()) WakeSubtree(go);
    return go;
}

// Calls Awake and OnEnable component by component, parents before children. The awoken_ and
// enableCalled_ flags let it run again over the same tree without repeating a callback. An
// inactive object is skipped with its whole subtree.
void Engine::WakeSubtree(GameObject* go) {
    Handle<GameObject> guard(go);
    if (!go->activeInHierarchy()) return;
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->component(i);
        if (!c->awoken_) {
            c->awoken_ = true;
            Guard("Awake", c, [c] { c->Awake(); });
        }
        // Awake may have destroyed or deactivated the object, so the handle is tested before go is
        // touched again.
        if (!guard || !go->activeInHierarchy()) return;
        if (c->enabled_ && !c->enableCalled_ && !c->pendingDestroy_) OnComponentEnabled(c);
        if (!guard || !go->activeInHierarchy()) return;
    }
    for (size_t i = 0; i < go->childCount(); ++i) WakeSubtree(go->child(i));
}

// ---------------------------------------------------------------- registry

void Engine::RegisterComponent(Component* c) {
    c->registryIndex_ = components_.size();
    // seq_ is the lasting registration order, which decides the call order within a pass;
    // registryIndex_ is only a position, and Sweep changes it.
    c->seq_ = nextSeq_++;
    components_.push_back(c);
    RefreshPasses(c);
}

// Lists a component for a pass. Say the pass is calling seq 5 in a list of 3, 5, 9: a component
// with seq 7 is inserted before 9 and called in this walk, while one with seq 4 is appended beyond
// runningEnd_ and sorted into place before the next walk.
void Engine::AddToPass(int pass, Component* c) {
    auto& list = passes_[pass];
    if (runningPass_ == pass && c->seq_ > runningSeq_) {
        // Made ready during this very pass, after the one being called: it is called in this pass, in its
        // place, as if it had been ready all along.
        const auto begin = list.begin();
        // Only the part being walked is known to be sorted; entries appended during the pass lie
        // behind it. The place found is after the slot being called, so RunPass's index stays
        // right.
        const auto end = list.begin() + ptrdiff_t(runningEnd_);
        const auto at = std::upper_bound(begin, end, c->seq_,
                                         [](uint64_t seq, const PassSlot& s) { return seq < s.seq; });
        const size_t pos = size_t(at - begin);
        list.insert(at, {c, c->seq_});
        ++runningEnd_;
        // Every slot from the insertion point on has moved up by one, so the positions stored in
        // the components must follow.
        for (size_t i = pos; i < list.size(); ++i)
            if (list[i].component) list[i].component->passSlot_[pass] = uint32_t(i);
        return;
    }
    // Components that become ready in registration order keep the list sorted, and PackPass then
    // has nothing to sort.
    if (!list.empty() && list.back().seq > c->seq_) passUnsorted_[pass] = true;
    c->passSlot_[pass] = uint32_t(list.size());
    list.push_back({c, c->seq_});
}

// Empties the slot instead of erasing it, so the indices of a running walk and of the other
// components stay valid. PackPass closes the holes.
void Engine::RemoveFromPass(int pass, Component* c) {
    const uint32_t slot = c->passSlot_[pass];
    if (slot == Component::kNoSlot) return;
    c->passSlot_[pass] = Component::kNoSlot;
    auto& list = passes_[pass];
    if (slot < list.size() && list[slot].component == c) {
        list[slot].component = nullptr;
        ++removedSlots_[pass];
    }
}

// Moves slots, so it must not run while this list is being walked. Holes are erased before the
// sort, and the last loop relies on that when it dereferences every component.
void Engine::PackPass(int pass) {
    auto& list = passes_[pass];
    if (removedSlots_[pass] > 0) {
        std::erase_if(list, [](const PassSlot& s) { return !s.component; });
        removedSlots_[pass] = 0;
    }
    if (passUnsorted_[pass]) {
        std::sort(list.begin(), list.end(),
                  [](const PassSlot& a, const PassSlot& b) { return a.seq < b.seq; });
        passUnsorted_[pass] = false;
    }
    for (size_t i = 0; i < list.size(); ++i) list[i].component->passSlot_[pass] = uint32_t(i);
}

// Brings the pass lists in line with the component's state; it has to be called after a change to
// any of the four conditions below. Repeating it changes nothing.
void Engine::RefreshPasses(Component* c) {
    const bool ready = c->started_ && c->enabled_ && c->gameObject_ && c->gameObject_->activeInHierarchy_;
    for (int p = 0; p < Component::kPassCount; ++p) {
        const bool listed = c->passSlot_[p] != Component::kNoSlot;
        if (ready && !listed) {
            if (p == Component::kGUIPass && !c->usesGUI_) continue;
            // While the bit is set, enabling the component again does not put it back into this
            // pass.
            if (c->unusedPasses_ & (1u << p)) continue;
            AddToPass(p, c);
        } else if (!ready && listed) {
            RemoveFromPass(p, c);
        }
    }
}

// Takes out the raw pointers to a component before it is freed. The registry keeps a hole until
// Sweep packs it, and the index check makes a second call harmless.
void Engine::UnregisterComponent(Component* c) {
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
        components_[c->registryIndex_] = nullptr;
        ++removedComponents_;
    }
    for (int p = 0; p < Component::kPassCount; ++p) RemoveFromPass(p, c);
    // Only components that ever used them pay for the search (teardown of a large scene stays linear).
    if (c->usesInvokes_) CancelInvokes(c, nullptr);
    if (c->usesRoutines_) StopRoutinesOf(c);
}

void Engine::OnComponentEnabled(Component* c) {
    if (!c) return;
    // Set before OnEnable runs, so that a WakeSubtree reached from that callback does not call it
    // again.
    c->enableCalled_ = true;
    // Start is not called here but at the next RunStarts. A component queued twice is started
    // once, because RunStarts skips those already started.
    if (!c->started_) pendingStart_.emplace_back(c);
    Guard("OnEnable", c, [c] { c->OnEnable(); });
}

// Only routines stop when a component leaves the active state; its calls by name stay scheduled
// and RunInvokes still makes them.
void Engine::OnComponentLeftActive(Component* c) {
    if (c->usesRoutines_) StopRoutinesOf(c);
}

// ---------------------------------------------------------------- frame

void Engine::Step(double dt, double realDt) {
    // The negated comparison catches NaN as well as negative values; a NaN added to the clock
    // would never leave it.
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    if (!(realDt >= 0) || !std::isfinite(realDt)) realDt = dt;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = float(dt);
    // With timeScale 0.5 and dt 0.02 the scaled clock gains 0.01, so a fixed step falls due every
    // second frame. The totals add the double values, not these rounded floats.
    t.deltaTime = float(dt * t.timeScale);
    t.time += dt * t.timeScale;
    t.unscaledTime += dt;
    t.realtime += realDt;

    // Saves requested between frames (start-up, a test or script driving game code) go before this frame.
    // Preferences first, here and below: they hold what was already given (the piggy bank's pot), so a
    // kill between the two must not leave the records' credit of it without them.
    PlayerPrefs::Flush();
    SaveStore::Flush();

    // 1. main-thread work from other threads and host messages
    std::deque<std::function<void()>> work;
    {
        // The lock covers only the swap. Work that calls Post while running therefore does not
        // deadlock, and what it posts runs in the next frame.
        std::lock_guard<std::mutex> lock(postMutex_);
        work.swap(posted_);
    }
    for (auto& fn : work) Guard("posted work", nullptr, fn);

    // 2. input
    backDown_ = backPending_;
    backPending_ = false;
    RunSystems(SystemPhase::Input);

    // 3. fixed steps on scaled time
    RunStarts();
    // Due times are counted from the step number, not summed, so they do not drift. At time 0.05
    // the steps for 0.02 and 0.04 have run and 0.06 waits; a frame of one scaled second runs 50
    // steps.
    while (double(fixedSteps_ + 1) * kFixedStep <= t.time + kEps) {
        ++fixedSteps_;
        t.fixedTime = double(fixedSteps_) * kFixedStep;
        t.inFixed = true;
        RunPass(Component::kFixedPass, &Component::FixedUpdate, "FixedUpdate");
        t.inFixed = false;
    }

    // 4. Update
    RunStarts();
    RunPass(Component::kUpdatePass, &Component::Update, "Update");

    // 5. routines, then calls by name
    RunRoutines(false);
    RunInvokes();

    // 6. tweens
    RunSystems(SystemPhase::Tweens);

    // 7. LateUpdate, then the immediate-mode GUI pass
    RunPass(Component::kLatePass, &Component::LateUpdate, "LateUpdate");
    GUI::Clear();
    RunPass(Component::kGUIPass, &Component::OnGUI, "OnGUI");

    // 8. end of frame
    RunRoutines(true);

    // 9. deferred destroys
    FlushDestroys();
    Sweep();

    // The frame's game code has run: its saves become one write per record.
    PlayerPrefs::Flush();
    SaveStore::Flush();

    // 10. render
    RunSystems(SystemPhase::Render);
}

// Steps until the given scaled time has passed. Returns false when time cannot advance, or when a
// callback stops the clock short of the target.
bool Engine::RunFor(double seconds, double dt) {
    if (seconds <= 0) return true;
    if (time_.timeScale <= 0 || dt <= 0) return false;
    const double target = time_.time + seconds;
    // One second at dt 0.02 and scale 1 allows 50 + 2 frames, the extra two covering rounding. The
    // cap at 1e15 keeps the conversion to int64_t in range.
    const int64_t maxFrames =
        Mathf::TruncToInt<int64_t>(std::min(std::ceil(seconds / (dt * time_.timeScale)), 1e15)) + 2;
    for (int64_t i = 0; i < maxFrames && time_.time < target - kEps; ++i) {
        Step(dt);
        if (time_.timeScale <= 0) return time_.time >= target - kEps;
    }
    return true;
}

void Engine::RunFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    // Only what is queued now is handled; components enabled by a Start wait for the next
    // RunStarts.
    const size_t n = pendingStart_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = pendingStart_[i].Get();
        // A component that is disabled at this moment loses its place in the queue, and
        // OnComponentEnabled queues it again later.
        if (!c || c->started_ || c->pendingDestroy_ || !c->isActiveAndEnabled()) continue;
        // Must come before RefreshPasses, which counts only started components as ready.
        c->started_ = true;
        RefreshPasses(c);
        Guard("Start", c, [c] { c->Start(); });
    }
    pendingStart_.erase(pendingStart_.begin(), pendingStart_.begin() + long(n));
}

void Engine::RunPass(int pass, void (Component::*fn)(), const char* phase) {
    // Removed slots and out-of-order entries are tidied here, just before the list is walked.
    if (removedSlots_[pass] > 0 || passUnsorted_[pass]) PackPass(pass);
    // By index: a callback may add to the list and so grow (move) it. What is appended out of order (made
    // ready again by a component called after it) waits for the next frame; see AddToPass.
    auto& list = passes_[pass];
    const uint8_t unusedBit = uint8_t(1u << pass);
    // These members tell AddToPass where the walk stands. They describe a single walk, so passes
    // must not nest.
    runningPass_ = pass;
    runningEnd_ = list.size();
    for (size_t i = 0; i < runningEnd_; ++i) {
        // Copied, because the callback may grow the list and move its slots.
        const PassSlot slot = list[i];
        if (!slot.component) continue;
        Component* c = slot.component;
        runningSeq_ = slot.seq;
        Guard(phase, c, [c, fn] { (c->*fn)(); });
        // The base class's empty callback ran: this class has no use for the pass. The slot is checked
        // first, as the callback may have destroyed the component outright.
        if (c->passSlot_[pass] == i && list[i].component == c && (c->unusedPasses_ & unusedBit))
            RemoveFromPass(pass, c);
    }
    // No pass has this number, so later additions are simply appended.
    runningPass_ = -1;
}

void Engine::SetApplicationPaused(bool paused) {
    // Components registered by a callback are not told. The registry only shrinks in Sweep, so the
    // indices hold.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && c->isActiveAndEnabled())
            Guard("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
    }
    // A paused app may be killed without another frame.
    if (paused) {
        PlayerPrefs::Flush();
        SaveStore::Drain();
    }
}

int Engine::AddSystem(SystemPhase phase, std::function<void()> fn) {
    systems_.push_back({nextSystemId_, phase, std::move(fn)});
    return nextSystemId_++;
}

// Only marks the entry, as RunSystems may be walking the list; the mark already stops further
// calls, and the next RunSystems to finish erases it.
void Engine::RemoveSystem(int id) {
    for (auto& s : systems_)
        if (s.id == id) s.dead = true;
}

void Engine::RunSystems(SystemPhase phase) {
    const size_t n = systems_.size();
    for (size_t i = 0; i < n; ++i) {
        if (systems_[i].dead || systems_[i].phase != phase) continue;
        auto fn = systems_[i].fn;  // the system may add others and grow the list
        Guard("system", nullptr, fn);
    }
    std::erase_if(systems_, [](const SystemEntry& s) { return s.dead; });
}

// May be called from any thread. The work runs in posting order at the start of the next Step, on
// the thread that calls Step.
void Engine::Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(fn));
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

// ---------------------------------------------------------------- destroy

void Engine::DestroyDeferred(GameObject* go) {
    if (!go || go->pendingDestroy_) return;
    go->pendingDestroy_ = true;
    destroyObjects_.push_back(go);
}

void Engine::DestroyDeferred(Component* c) {
    if (!c || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    destroyComponents_.push_back(c);
}

// Only notifies and unregisters; the caller frees. destroyNotified_ is shared with FlushDestroys,
// so a component destroyed both by itself and with its object hears of it once. One that woke but
// was never enabled gets OnDestroy alone.
void Engine::NotifyDestroy(GameObject* go) {
    // OnDisable for what was enabled, then OnDestroy for what woke; children after their parent.
    for (size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->component(i);
        if (c->destroyNotified_) continue;
        c->destroyNotified_ = true;
        c->pendingDestroy_ = true;
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            Guard("OnDisable", c, [c] { c->OnDisable(); });
        }
        if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
        // Comes after the callbacks, so that calls and routines they started are cancelled as
        // well.
        UnregisterComponent(c);
    }
    for (size_t i = 0; i < go->childCount(); ++i) NotifyDestroy(go->child(i));
}

void Engine::FlushDestroys() {
    // Callbacks may destroy more; keep going until nothing is pending.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Component*> comps;
        // Swapped out so that callbacks fill a fresh list for the next round. Components go before
        // objects because the queue holds raw pointers, and freeing an object frees its
        // components.
        comps.swap(destroyComponents_);
        for (Component* c : comps) {
            GameObject* go = c->gameObject_;
            if (!go || c->destroyNotified_) continue;
            c->destroyNotified_ = true;
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                Guard("OnDisable", c, [c] { c->OnDisable(); });
            }
            if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
            UnregisterComponent(c);
            auto& list = go->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                std::unique_ptr<Component> owned = std::move(*it);
                list.erase(it);
                owned->gameObject_ = nullptr;
            }
        }
        std::vector<Handle<GameObject>> objs;
        // Handles are made for the whole batch before anything in it is freed; a queued child
        // freed with its parent then reads as null below.
        for (GameObject* g : destroyObjects_) objs.emplace_back(g);
        destroyObjects_.clear();
        for (auto& h : objs) {
            GameObject* go = h.Get();
            if (!go) continue;  // went with an ancestor
            NotifyDestroy(go);
            if (!h) continue;
            std::unique_ptr<GameObject> owned = go->DetachFromParent();
            owned.reset();
        }
    }
}

// Takes roots from the back until none is left, including those that callbacks create meanwhile.
// FlushDestroys may free the root itself if it was already queued, hence the handle.
void Engine::DestroyAll() {
    while (!roots_.empty()) {
        GameObject* go = roots_.back().get();
        Handle<GameObject> h(go);
        NotifyDestroy(go);
        FlushDestroys();
        if (h) {
            std::unique_ptr<GameObject> owned = go->DetachFromParent();
            owned.reset();
        }
    }
    destroyObjects_.clear();
    destroyComponents_.clear();
    Sweep();
}

void Engine::Sweep() {
    // The registry is packed only when a good share of it is gone: a frame that destroys one bullet's
    // effect should not move thousands of pointers.
    if (removedComponents_ > 0 && removedComponents_ * 8 >= components_.size()) {
        size_t w = 0;
        for (size_t r = 0; r < components_.size(); ++r) {
            if (!components_[r]) continue;
            components_[r]->registryIndex_ = w;
            components_[w++] = components_[r];
        }
        components_.resize(w);
        removedComponents_ = 0;
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.dead; });
    // An entry goes only when its coroutine frame is gone. RoutineReady treats an inner routine it
    // can no longer find as finished.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) { return !s->running && !s->h; });
}

// ---------------------------------------------------------------- calls by name

void Engine::ScheduleInvoke(Component* c, const std::string& method, double delay, double rate) {
    if (!c->HasMethod(method)) {
        Log::Error("Trying to Invoke method: " + c->gameObject()->name() + "." + method +
                   " couldn't be called.");
        return;
    }
    c->usesInvokes_ = true;
    invokes_.push_back({Handle<Component>(c), c, method, time_.time + std::max(0.0, delay), rate});
}

// A null method matches every name. Entries are only marked, since RunInvokes may be in the middle
// of the list.
void Engine::CancelInvokes(const Component* c, const std::string* method) {
    for (auto& e : invokes_)
        if (e.ownerRaw == c && (!method || e.method == *method)) e.dead = true;
}

bool Engine::HasInvoke(const Component* c, const std::string* method) const {
    for (auto& e : invokes_)
        if (!e.dead && e.ownerRaw == c && (!method || e.method == *method)) return true;
    return false;
}

size_t Engine::invokeCount() const {
    size_t n = 0;
    for (auto& e : invokes_) n += e.dead ? 0 : 1;
    return n;
}

void Engine::RunInvokes() {
    // Entries added during the pass wait for the next one; cancelled ones are only marked and swept later.
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].dead) continue;
        Component* owner = invokes_[i].owner.Get();
        if (!owner || owner->pendingDestroy_) {
            invokes_[i].dead = true;
            continue;
        }
        if (time_.time + kEps < invokes_[i].due) continue;
        std::string method = invokes_[i].method;
        // A negative rate is a single call, zero means every frame, and a positive rate repeats.
        // Due at 1.0 with rate 0.5, a call made at 1.2 is next due at 1.5; if made at 3.0 it is
        // also next due at 1.5, so missed calls catch up one per frame.
        if (invokes_[i].rate < 0) {
            invokes_[i].dead = true;
        } else {
            // The next run is one interval after the due point, not after now; at most one run per frame.
            invokes_[i].due = invokes_[i].rate > 0 ? invokes_[i].due + invokes_[i].rate : time_.time;
        }
        // The entry is settled before the call, so a method that cancels its own repeat stays
        // cancelled. The name was copied because the call may grow the list and move the entry.
        owner->CallMethod(method);
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component* owner, std::coroutine_handle<Routine::promise_type> h) {
    owner->usesRoutines_ = true;
    auto st = std::make_unique<RoutineState>();
    st->id = nextRoutineId_++;
    st->owner = Handle<Component>(owner);
    st->ownerRaw = owner;
    st->h = h;
    // The state lives on the heap, so this pointer holds while routines_ grows.
    RoutineState* raw = st.get();
    routines_.push_back(std::move(st));
    ResumeRoutine(*raw);
    return RoutineHandle{raw->id};
}

Engine::RoutineState* Engine::FindRoutine(uint64_t id) {
    for (auto& st : routines_)
        if (st->id == id) return st.get();
    return nullptr;
}

void Engine::FinishRoutine(RoutineState& st) {
    st.done = true;
    // A coroutine's frame must not be destroyed while its code is running.
    if (st.h && !st.running) {
        st.h.destroy();
        st.h = {};
    }
}

void Engine::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    RoutineState* st = FindRoutine(handle.id);
    if (!st || st->stopped || st->done) return;
    // Set before the inner routines are stopped, so that a call coming back to this one returns at
    // once.
    st->stopped = true;
    // Inner routines that this one waits on go with it.
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->parent == st->id) StopRoutine(RoutineHandle{routines_[i]->id});
    // A routine that stops itself is still running here; ResumeRoutine destroys its frame once
    // control returns.
    if (!st->running && st->h) {
        st->h.destroy();
        st->h = {};
    }
}

void Engine::StopRoutinesOf(const Component* owner) {
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->ownerRaw == owner && !routines_[i]->stopped && !routines_[i]->done)
            StopRoutine(RoutineHandle{routines_[i]->id});
}

size_t Engine::routineCount() const {
    size_t n = 0;
    for (auto& st : routines_) n += (st->h && !st->stopped && !st->done) ? 1 : 0;
    return n;
}

bool Engine::RoutineReady(const RoutineState& st) const {
    const auto& p = st.h.promise();
    // Timed and conditional waits last at least until the next frame: one with sinceFrame 7 ends
    // in frame 8 at the earliest, even if its time has already passed.
    const bool later = time_.frameCount > p.sinceFrame;
    switch (p.kind) {
        case Routine::WaitKind::None:
            return true;
        case Routine::WaitKind::Scaled:
            return later && time_.time + kEps >= p.until;
        case Routine::WaitKind::Realtime:
            return later && time_.realtime + kEps >= p.until;
        case Routine::WaitKind::NextFrame:
            return later;
        case Routine::WaitKind::EndOfFrame:
            // Ready without a check, because RunRoutines looks at these only in its end-of-frame
            // pass.
            return true;
        case Routine::WaitKind::Until:
            // Without a condition this wait never ends, while the While case below ends in the
            // next frame.
            return later && p.condition && p.condition();
        case Routine::WaitKind::While:
            return later && !(p.condition && p.condition());
        case Routine::WaitKind::Child: {
            for (auto& other : routines_)
                if (other->id == p.childId) return other->done || other->stopped || !other->h;
            return true;
        }
    }
    return true;
}

// Runs a routine until it waits, ends or is stopped. When it asks for an inner routine, that one
// is started here, and the loop resumes the outer one if the inner finished without waiting.
void Engine::ResumeRoutine(RoutineState& st) {
    for (;;) {
        st.running = true;
        st.h.resume();
        st.running = false;
        if (auto& error = st.h.promise().error) {
            try {
                // The exchange empties the stored error, so it is reported once. It does not
                // spread to an outer routine, which just sees the inner one end.
                std::rethrow_exception(std::exchange(error, nullptr));
            } catch (...) {
                ReportException("routine", st.owner.Get());
            }
        }
        if (st.stopped || st.h.done()) {
            if (st.stopped) {
                st.h.destroy();
                st.h = {};
            } else {
                FinishRoutine(st);
            }
            return;
        }
        auto& p = st.h.promise();
        if (!p.pendingChild) return;
        auto child = std::exchange(p.pendingChild, {});
        Component* owner = st.owner.Get();
        // With the owner gone nobody would take over the inner frame, so it is destroyed here.
        if (!owner) {
            child.destroy();
            StopRoutine(RoutineHandle{st.id});
            return;
        }
        auto cst = std::make_unique<RoutineState>();
        cst->id = nextRoutineId_++;
        cst->owner = st.owner;
        cst->ownerRaw = st.ownerRaw;
        cst->h = child;
        cst->parent = st.id;
        RoutineState* craw = cst.get();
        routines_.push_back(std::move(cst));
        // Set before the inner routine runs, so that RoutineReady can find it if it waits.
        p.childId = craw->id;
        ResumeRoutine(*craw);
        // The inner routine may have stopped this one and destroyed its frame, so p must not be
        // used from here on; st itself stays until Sweep.
        if (st.stopped) {
            if (st.h) {
                st.h.destroy();
                st.h = {};
            }
            return;
        }
        // An inner routine that finished without waiting lets the outer one go on at once.
        if (!craw->done) return;
    }
}

void Engine::RunRoutines(bool endOfFrame) {
    // Routines started during this pass are not visited by it, as they have already run to their
    // first wait.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* st = routines_[i].get();
        if (!st->h || st->stopped || st->done || st->running) continue;
        Component* owner = st->owner.Get();
        // An inactive object ends its routines for good; they do not resume when it becomes active
        // again.
        if (!owner || !owner->gameObject_ || !owner->gameObject_->activeInHierarchy()) {
            StopRoutine(RoutineHandle{st->id});
            continue;
        }
        // The kind is read afresh in each pass, so a routine that begins an end-of-frame wait
        // after Update is resumed at the end of the same frame.
        const bool eof = st->h.promise().kind == Routine::WaitKind::EndOfFrame;
        if (eof != endOfFrame) continue;
        if (RoutineReady(*st)) ResumeRoutine(*st);
    }
}

}  // namespace engine
