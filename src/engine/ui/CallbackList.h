#pragma once
// A list of listeners called in the order they were added (a button's onClick, a toggle's onValueChanged).
//
// Changes during a call: Invoke walks a snapshot taken when it starts. A listener added during the pass first
// runs on the next Invoke; a listener removed during the pass (itself or one further on) does not run again,
// and the one running stays alive until it returns. A listener added with an owner is skipped and dropped
// once its owner has been destroyed. A listener that throws is logged (with its owner when that is a
// component) and the others still run.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameCode.h"
#include "engine/Handle.h"

namespace engine {

struct ListenerId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(ListenerId a, ListenerId b) { return a.value == b.value; }
};

template <class... Args>
class CallbackList {
  public:
    using Fn = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    ListenerId AddListener(Fn fn) { return Add(nullptr, std::move(fn)); }
    // Dropped when `owner` is destroyed.
    ListenerId AddListener(const Object* owner, Fn fn) { return Add(owner, std::move(fn)); }

    bool RemoveListener(ListenerId id) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]->id == id.value) {
                entries_[i]->removed = true;
                entries_.erase(entries_.begin() + long(i));
                return true;
            }
        return false;
    }
    // Removes every listener added with this owner; returns how many.
    size_t RemoveListeners(const Object* owner) {
        size_t n = 0;
        for (size_t i = entries_.size(); i-- > 0;)
            if (entries_[i]->owner == owner && owner) {
                entries_[i]->removed = true;
                entries_.erase(entries_.begin() + long(i));
                ++n;
            }
        return n;
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    // Listeners whose owner (if any) is still alive.
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& e : entries_) n += e->Alive() ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        bool dead = false;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            if (!e->Alive()) {
                e->removed = true;
                dead = true;
                continue;
            }
            Guard("listener", AsComponent(e->owner), [&] { e->fn(args...); });
        }
        if (dead) std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
    }

  private:
    struct Entry {
        uint64_t id;
        Fn fn;
        const Object* owner;
        std::weak_ptr<char> ownerAlive;
        bool removed = false;
        bool Alive() const { return !owner || !ownerAlive.expired(); }
    };

    ListenerId Add(const Object* owner, Fn fn) {
        auto e = std::make_shared<Entry>();
        e->id = ++nextId_;
        e->fn = std::move(fn);
        e->owner = owner;
        if (owner) e->ownerAlive = owner->LivenessToken();
        entries_.push_back(std::move(e));
        return ListenerId{nextId_};
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    uint64_t nextId_ = 0;
};

}  // namespace engine
