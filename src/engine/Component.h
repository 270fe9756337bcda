#pragma once
// Behaviour attached to a GameObject. Callbacks, in the order the engine calls them:
//   Awake (once, when the object is first active in the hierarchy), OnEnable, Start (once, before the first
//   Update), then every frame FixedUpdate (per fixed step), Update, LateUpdate; OnDisable when the object
//   leaves the active hierarchy or the component is disabled; OnDestroy when destroyed (only if it woke).
// Named methods may be called by name (Invoke, InvokeRepeating, SendMessage); they are declared with
// RegisterMethod, usually in the constructor, so a misspelt name fails when it is used, loudly.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Engine& engine() const { return gameObject_->engine(); }
    const std::string& name() const { return gameObject_->name(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // Destroy was called on this component or its object (or an ancestor); it goes at the end of the frame.
    bool pendingDestroy() const;

    // --- named methods ---
    using Method = std::function<void(const std::string& arg)>;
    void RegisterMethod(const std::string& name, std::function<void()> fn);
    void RegisterMethod(const std::string& name, Method fn);
    bool HasMethod(const std::string& name) const { return methods_.count(name) != 0; }
    // Calls a registered method now; logs and returns false when there is none.
    bool CallMethod(const std::string& name, const std::string& arg = {});

    // One-shot and repeating calls by name on scaled time; they keep running while the object is inactive and
    // end when the component is destroyed. A rate of 0 or less makes InvokeRepeating call once per frame.
    void Invoke(const std::string& method, float delaySeconds);
    void InvokeRepeating(const std::string& method, float delaySeconds, float rateSeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    // --- routines ---
    // Runs the routine up to its first wait at once; it then resumes in the frame loop. It stops when stopped
    // by handle or all at once, or when this object leaves the active hierarchy or is destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Engine callbacks. Public so the engine's passes can call them without friendship per subclass.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame callbacks a class does not override leave the engine's pass after their first call (the
    // base version reports it), so a pass only visits components that do work in it. An override must
    // therefore never call Component::Update (and the like) itself.
    virtual void FixedUpdate() { unusedPasses_ |= 1u << kFixedPass; }
    virtual void Update() { unusedPasses_ |= 1u << kUpdatePass; }
    virtual void LateUpdate() { unusedPasses_ |= 1u << kLatePass; }
    // The immediate-mode GUI pass, after LateUpdate: add overlay labels (engine/ui/GUI.h). Only components
    // that called UseGUI() in their constructor get it (no walk over the whole scene every frame).
    virtual void OnGUI() { unusedPasses_ |= 1u << kGUIPass; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

  protected:
    void UseGUI() { usesGUI_ = true; }

  private:
    friend class Engine;
    friend class GameObject;
    // The engine's per-frame passes, in frame order.
    enum Pass : uint8_t { kFixedPass, kUpdatePass, kLatePass, kGUIPass, kPassCount };
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    GameObject* gameObject_ = nullptr;
    uint32_t passSlot_[kPassCount] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot};  // index in each pass list
    uint8_t unusedPasses_ = 0;   // passes whose callback this class does not override
    bool usesInvokes_ = false;   // ever had a call by name scheduled: teardown must cancel them
    bool usesRoutines_ = false;  // ever started a routine: teardown must stop them
    bool usesGUI_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool pendingDestroy_ = false;
    bool destroyNotified_ = false;
    size_t registryIndex_ = 0;
    uint64_t seq_ = 0;  // creation order, the order of every pass
    std::map<std::string, Method> methods_;
};

// Deferred destroy: the object (with its children) or component goes at the end of the frame. Twice is
// harmless.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine
