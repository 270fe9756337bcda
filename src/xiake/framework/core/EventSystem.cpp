/*
 * Keeps, per event id, an ordered handler list and an optional payload queue, and runs the
 * handlers synchronously. Register and SetCache create the bus and the id's entry on demand, while
 * Cancel, Broadcast, Clear and HasEvent go through Existing and do nothing when there is no bus.
 * Broadcast either queues the payload or hands it to Deliver, which SetCache also uses to drain
 * the queue.
 */
#include "xiake/framework/core/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameCode.h"
#include "engine/Log.h"

EventHandler::EventHandler(engine::Object* owner, std::string method, Fn fn) {
    // Leaves the handler empty; Bind would dereference the null owner for its liveness token.
    if (!owner || !fn) return;
    Bind(owner, std::move(method), std::move(fn));
}

EventHandler EventHandler::Static(std::string method, Fn fn) {
    EventHandler h;
    if (!fn) return h;
    h.method_ = std::move(method);
    // The owner stays null and untracked, so alive() holds for good and two static handlers match
    // on the name alone.
    h.sameMethod_ = &SameMethod<std::string>;
    h.fn_ = std::move(fn);
    return h;
}

bool EventHandler::operator==(const EventHandler& other) const {
    // Comparing the liveness tokens too keeps a new object at a dead one's address from matching its entries.
    const bool sameToken = !alive_.owner_before(other.alive_) && !other.alive_.owner_before(alive_);
    // sameMethod_ is null in an empty handler, so an empty one equals nothing, not even itself. A
    // name and a member-function pointer never match, because SameMethod needs both sides to hold
    // the same type.
    return owner_ == other.owner_ && tracked_ == other.tracked_ && sameToken && sameMethod_ &&
           sameMethod_(method_, other.method_);
}

namespace {
void LogNullHandler(int id) {
    engine::Log::Error("Event callback " + std::to_string(id) + " is null.");
}

void RemoveMatching(std::vector<std::shared_ptr<const EventHandler>>& list, const EventHandler& handler) {
    std::erase_if(list,
                  [&](const std::shared_ptr<const EventHandler>& h) { return !h->alive() || *h == handler; });
}
}  // namespace

EventSystem* EventSystem::Existing() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    if (HasInstance() || engine::Engine::Current().FindObjectOfType<EventSystem>()) return Instance();
    return nullptr;
}

void EventSystem::Register(int id, EventHandler handler) {
    if (handler.empty()) {
        LogNullHandler(id);
        return;
    }
    EventSystem* bus = Instance();
    EventObject& entry = bus->m_CallbackMap[id];
    // Removing before appending is what moves a repeated pair: registering A again on [A, B] gives
    // [B, A].
    RemoveMatching(entry.callback, handler);
    if (handler.alive()) entry.callback.push_back(std::make_shared<const EventHandler>(std::move(handler)));
}

void EventSystem::Cancel(int id, const EventHandler& handler) {
    if (handler.empty()) {
        LogNullHandler(id);
        return;
    }
    EventSystem* bus = Existing();
    if (!bus) return;
    auto it = bus->m_CallbackMap.find(id);
    if (it == bus->m_CallbackMap.end()) return;
    RemoveMatching(it->second.callback, handler);
}

void EventSystem::Broadcast(int id, std::any msg) {
    // The observer runs before the bus lookup, so it also sees broadcasts that find no bus or are
    // queued. Payloads drained by SetCache go straight to Deliver and are not reported a second
    // time.
    if (onBroadcastEvent) onBroadcastEvent(id, msg);
    EventSystem* bus = Existing();
    if (!bus) return;
    auto it = bus->m_CallbackMap.find(id);
    if (it == bus->m_CallbackMap.end()) return;
    if (it->second.isCache) {
        it->second.cacheQueue.push_back(std::move(msg));
        return;
    }
    bus->Deliver(id, msg);
}

void EventSystem::Deliver(int id, const std::any& msg) {
    // The snapshot keeps every handler object alive while it runs, whatever the handlers do to the list.
    std::vector<std::shared_ptr<const EventHandler>> snapshot = m_CallbackMap[id].callback;
    if (snapshot.empty()) return;
    // A handler may destroy the bus; the handle then tests false and the member map is not touched
    // again.
    engine::Handle<EventSystem> self(this);
    const std::string detail = std::to_string(id);
    bool sawDead = false;
    for (const auto& h : snapshot) {
        if (!h->alive()) {
            sawDead = true;
            continue;
        }
        // One throwing handler must not keep the event from the handlers after it.
        engine::Guard(
            "Event handler", engine::AsComponent(h->owner()), [&] { (*h)(msg); }, detail);
    }
    if (sawDead && self) std::erase_if(m_CallbackMap[id].callback, [](const auto& h) { return !h->alive(); });
}

void EventSystem::SetCache(int id, bool isCache) {
    EventSystem* bus = Instance();
    EventObject& entry = bus->m_CallbackMap[id];
    entry.isCache = isCache;
    if (isCache) return;
    // Only what was queued up to now is delivered; a handler that turns caching back on queues anew.
    std::deque<std::any> queued;
    // Emptying the entry's queue first keeps the loop's deque out of reach of handlers that
    // broadcast or switch caching.
    queued.swap(entry.cacheQueue);
    if (entry.callback.empty()) return;
    engine::Handle<EventSystem> self(bus);
    for (const std::any& msg : queued) {
        if (!self) return;
        bus->Deliver(id, msg);
    }
}

void EventSystem::Clear(int id) {
    EventSystem* bus = Existing();
    if (!bus) return;
    auto it = bus->m_CallbackMap.find(id);
    if (it != bus->m_CallbackMap.end()) it->second.callback.clear();
}

bool EventSystem::HasEvent(int id) {
    EventSystem* bus = Existing();
    return bus && bus->m_CallbackMap.count(id) != 0;
}
