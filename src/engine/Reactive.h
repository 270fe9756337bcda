#pragma once
// Observable values: a subscriber gets the current value at once and then every change; setting an equal
// value notifies nobody.
//
// A subscription is identified by its owner and a key: subscribing again with the same pair replaces the
// earlier one (and gets the current value at once, like any new subscription), Unsubscribe removes exactly
// that pair, and a subscription whose owner (a scene object or component) has been destroyed is never called
// and is dropped. A subscription without an owner lives as long as the value.
//
// Changes during a notification: subscribers are called from a snapshot taken when the change started; one
// removed (or replaced) by an earlier subscriber of the same pass is skipped; one added during it gets the
// current value at once and every later change. A Set from inside a subscriber notifies with the newer value
// after the current pass (the pass with the older value goes on; every subscriber sees the values in order).
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Handle.h"

namespace engine {

template <class T>
class Reactive {
  public:
    using Fn = std::function<void(const T&)>;

    Reactive() = default;
    explicit Reactive(T initial) : value_(std::move(initial)) {}
    Reactive(const Reactive&) = delete;
    Reactive& operator=(const Reactive&) = delete;

    const T& Value() const { return value_; }

    // Stores v and notifies when it differs from the current value.
    void Set(T v) {
        if (v == value_) return;
        value_ = std::move(v);
        pending_.push_back(value_);
        if (notifying_) return;
        notifying_ = true;
        while (!pending_.empty()) {
            const T now = std::move(pending_.front());
            pending_.pop_front();
            const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
            for (const auto& e : snapshot)
                if (e->live && e->OwnerAlive()) e->fn(now);
        }
        notifying_ = false;
        Sweep();
    }

    // Subscribes under (owner, key); the subscriber gets the current value at once.
    void Subscribe(const Object* owner, std::string key, Fn fn) {
        Unsubscribe(owner, key);
        auto e = std::make_shared<Entry>();
        e->tracked = owner != nullptr;
        if (owner) e->owner = owner->LivenessToken();
        e->ownerRaw = owner;
        e->key = std::move(key);
        e->fn = std::move(fn);
        entries_.push_back(e);
        e->fn(value_);
    }
    void Unsubscribe(const Object* owner, const std::string& key) {
        for (auto& e : entries_)
            if (e->live && e->ownerRaw == owner && e->key == key && (!owner || e->OwnerAlive()))
                e->live = false;
        if (!notifying_) Sweep();
    }

    // Live subscriptions (for tests).
    size_t SubscriberCount() const {
        size_t n = 0;
        for (const auto& e : entries_) n += e->live && e->OwnerAlive() ? 1 : 0;
        return n;
    }

  private:
    struct Entry {
        bool tracked = false;
        std::weak_ptr<char> owner;
        const Object* ownerRaw = nullptr;
        std::string key;
        Fn fn;
        bool live = true;
        bool OwnerAlive() const { return !tracked || !owner.expired(); }
    };

    void Sweep() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->live || !e->OwnerAlive(); });
    }

    T value_{};
    std::vector<std::shared_ptr<Entry>> entries_;
    std::deque<T> pending_;
    bool notifying_ = false;
};

}  // namespace engine
