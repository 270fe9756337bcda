/*
 * Keeps a component's enabled state and its table of named methods, and hands timed calls,
 * routines and destruction to the engine with the component as their owner. The engine is reached
 * through the game object, so a component must be attached before those calls are made.
 */
#include "engine/Component.h"

#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameCode.h"
#include "engine/Log.h"

namespace engine {

Component::~Component() {
    // Without a game object there is no engine to unregister from.
    if (gameObject_) engine().UnregisterComponent(this);
}

bool Component::pendingDestroy() const {
    if (pendingDestroy_) return true;
    // The walk up the parents finds a destroy requested on an ancestor, which is not copied down
    // to the components below it.
    for (const GameObject* g = gameObject_; g; g = g->parent())
        if (g->pendingDestroy()) return true;
    return false;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_) engine().RefreshPasses(this);
    // Past this point only callbacks are left. A component that has not woken, sits on an inactive
    // object or changes while callbacks are held just keeps the new flag.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || engine().callbacksHeld() || !awoken_) return;
    if (enabled) {
        if (!enableCalled_) engine().OnComponentEnabled(this);
    } else if (enableCalled_) {
        // Cleared before the callback, so an OnDisable that enables the component again is not
        // mistaken for one still enabled.
        enableCalled_ = false;
        Guard("OnDisable", this, [this] { OnDisable(); });
    }
}

void Component::RegisterMethod(const std::string& name, std::function<void()> fn) {
    // The wrapper drops the argument, which lets both kinds of method share one table. Registering
    // a name again replaces the earlier entry.
    methods_[name] = [fn = std::move(fn)](const std::string&) { fn(); };
}

void Component::RegisterMethod(const std::string& name, Method fn) {
    methods_[name] = std::move(fn);
}

bool Component::CallMethod(const std::string& name, const std::string& arg) {
    auto it = methods_.find(name);
    if (it == methods_.end()) {
        Log::Error("SendMessage " + Log::Clip(name) + " has no receiver on " +
                   (gameObject_ ? gameObject_->name() : "?"));
        return false;
    }
    Method fn = it->second;  // a copy: the method may re-register itself
    Guard(
        "method", this, [&] { fn(arg); }, name);
    return true;
}

void Component::Invoke(const std::string& method, float delaySeconds) {
    engine().ScheduleInvoke(this, method, delaySeconds, -1);
}

void Component::InvokeRepeating(const std::string& method, float delaySeconds, float rateSeconds) {
    // Invoke passes -1 for a single call, so a negative rate is raised to 0 here to stay a
    // repeating one.
    engine().ScheduleInvoke(this, method, delaySeconds, rateSeconds > 0 ? rateSeconds : 0);
}

void Component::CancelInvoke() {
    // A null name means the calls of this component under any name.
    engine().CancelInvokes(this, nullptr);
}
void Component::CancelInvoke(const std::string& method) {
    engine().CancelInvokes(this, &method);
}
bool Component::IsInvoking() const {
    return engine().HasInvoke(this, nullptr);
}
bool Component::IsInvoking(const std::string& method) const {
    return engine().HasInvoke(this, &method);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Release hands the coroutine over, so from here it must be either destroyed or passed to the
    // engine.
    auto h = routine.Release();
    if (!h) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive!");
        h.destroy();
        return {};
    }
    return engine().StartRoutine(this, h);
}

void Component::StopCoroutine(RoutineHandle handle) {
    engine().StopRoutine(handle);
}
void Component::StopAllCoroutines() {
    engine().StopRoutinesOf(this);
}

void Destroy(GameObject* object) {
    if (object) object->engine().DestroyDeferred(object);
}
void Destroy(Component* component) {
    if (component && component->gameObject()) component->engine().DestroyDeferred(component);
}

}  // namespace engine
