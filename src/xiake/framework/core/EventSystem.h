#pragma once
// The game's event bus: parts that must not know each other exchange an event id (Const) with an optional
// payload, synchronously, on the main thread. The bus is the scene's one EventSystem component; every
// operation is class-wide and works on that instance.
//
// A handler is an explicit pair, owner plus method (EventHandler): registering the same pair again moves it
// to the end of the calling order, Cancel removes exactly that pair. A handler whose owner (a scene object or
// component) has been destroyed is never called and is dropped from its list, so a component's registrations
// end with it and it need not cancel them when it goes.
//
// Changes during a broadcast: a broadcast calls the handler list as it was when the broadcast started (a
// snapshot). A handler cancelled by an earlier handler of the same broadcast is still called by it; a handler
// registered during it is first called by the next broadcast; a broadcast from inside a handler (nested)
// takes its own snapshot and finishes before the outer one goes on. Each payload that SetCache(id, false)
// delivers is a broadcast of its own in this sense.
//
// The payload is a std::any that handlers unbox themselves (std::any_cast); texts travel as std::string. An
// id without an entry does nothing. An exception from a handler passes on to the broadcaster and ends that
// broadcast.
#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Handle.h"
#include "xiake/framework/core/MonoSingleton.h"

// One bus handler: who (owner) and what (method), with the call itself. Default-constructed it is empty,
// which Register and Cancel log as "Event callback {id} is null.".
class EventHandler {
  public:
    using Fn = std::function<void(const std::any& msg)>;

    EventHandler() = default;

    // A method of a scene object or component, with or without the payload; dropped once the owner is
    // destroyed. Identity: the owner object and the member-function pointer.
    template <class O, class T>
    requires std::is_base_of_v<T, O> && std::is_base_of_v<engine::Object, O> EventHandler(
        O* owner, void (T::*method)(const std::any&)) {
        if (!owner || !method) return;
        T* self = owner;
        Bind(owner, method, [self, method](const std::any& msg) { (self->*method)(msg); });
    }
    template <class O, class T>
    requires std::is_base_of_v<T, O> && std::is_base_of_v<engine::Object, O> EventHandler(
        O* owner, void (T::*method)()) {
        if (!owner || !method) return;
        T* self = owner;
        Bind(owner, method, [self, method](const std::any&) { (self->*method)(); });
    }

    // Any callable under an explicit owner and method name; dropped once the owner is destroyed.
    EventHandler(engine::Object* owner, std::string method, Fn fn);

    // A handler of a service that lives for the whole run (no scene owner to watch); identity is the name
    // alone.
    static EventHandler Static(std::string method, Fn fn);

    bool empty() const { return !fn_; }
    // False once a watched owner has been destroyed.
    bool alive() const { return !tracked_ || !alive_.expired(); }
    // Same owner (the very object, not just the same address) and same method.
    bool operator==(const EventHandler& other) const;

    void operator()(const std::any& msg) const { fn_(msg); }
    // The watched owner while it lives, else null.
    const engine::Object* owner() const { return tracked_ && alive() ? owner_ : nullptr; }

  private:
    template <class M>
    static bool SameMethod(const std::any& a, const std::any& b) {
        const M* x = std::any_cast<M>(&a);
        const M* y = std::any_cast<M>(&b);
        return x && y && *x == *y;
    }
    template <class M>
    void Bind(engine::Object* owner, M method, Fn fn) {
        owner_ = owner;
        alive_ = owner->LivenessToken();
        tracked_ = true;
        method_ = method;
        sameMethod_ = &SameMethod<M>;
        fn_ = std::move(fn);
    }

    const engine::Object* owner_ = nullptr;  // identity; dereferenced only while alive
    std::weak_ptr<char> alive_;
    bool tracked_ = false;
    std::any method_;
    bool (*sameMethod_)(const std::any&, const std::any&) = nullptr;
    Fn fn_;
};

class EventSystem : public MonoSingleton<EventSystem> {
  public:
    // One per id that was ever registered or given a cache flag; never removed.
    struct EventObject {
        std::vector<std::shared_ptr<const EventHandler>> callback;  // calling order; may be empty
        bool isCache = false;             // while true, broadcasts of the id are queued
        std::deque<std::any> cacheQueue;  // queued payloads, first in first out
    };

    // Appends the handler, or moves it to the end when the same pair is already there.
    static void Register(int id, EventHandler handler);
    // Removes the pair; unknown pairs and ids change nothing and log nothing. The entry stays.
    static void Cancel(int id, const EventHandler& handler);
    static void Broadcast(int id, std::any msg = {});
    static void Broadcast(int id, const char* text) { Broadcast(id, std::any(std::string(text))); }
    // Turning caching off delivers the queued payloads in order (or drops them when the id has no handler).
    static void SetCache(int id, bool isCache);
    // Empties the handler list of an existing entry; flag and queue stay.
    static void Clear(int id);
    // True when an entry exists for the id, also with an empty list.
    static bool HasEvent(int id);

    // Observer called at the start of every broadcast, before any handler (id, payload). Empty by default.
    static inline std::function<void(int, const std::any&)> onBroadcastEvent;

  private:
    // The bus if there is one (registered or in the scene), without making one.
    static EventSystem* Existing();
    void Deliver(int id, const std::any& msg);

    std::map<int, EventObject> m_CallbackMap;
};
