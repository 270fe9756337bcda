#pragma once
// Util::Singleton<T>: a plain service made lazily, under a lock, on the first call of Instance. Init runs
// while the instance is being made, before anyone else can see it; Depose is the matching hook for teardown.
#include <atomic>
#include <memory>
#include <mutex>

#include "xiake/framework/core/SingletonRegistry.h"

namespace Util {

template <class T>
class Singleton {
  public:
    virtual ~Singleton() = default;

    static T& Instance() {
        // The unlocked first test reads a published pointer (acquire); a plain read of the owning slot while
        // another thread writes it would be a data race.
        if (T* p = Published().load(std::memory_order_acquire)) return *p;
        std::lock_guard<std::mutex> lock(Lock());
        if (!Slot()) {
            // An exception from the constructor or Init passes on; the lock is released by the guard.
            auto made = std::make_unique<T>();
            made->Init();
            Slot() = std::move(made);
            Published().store(Slot().get(), std::memory_order_release);
            SingletonRegistry::Add([] {
                std::lock_guard<std::mutex> l(Lock());
                Published().store(nullptr, std::memory_order_release);
                if (Slot()) Slot()->Depose();
                Slot().reset();
            });
        }
        return *Slot();
    }
    static bool Exists() { return Ptr() != nullptr; }

    virtual void Init() {}
    virtual void Depose() {}

  private:
    static T* Ptr() { return Published().load(std::memory_order_acquire); }
    static std::atomic<T*>& Published() {
        static std::atomic<T*> published{nullptr};
        return published;
    }
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static std::mutex& Lock() {
        static std::mutex objLock;
        return objLock;
    }
};

}  // namespace Util
