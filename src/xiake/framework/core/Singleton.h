#pragma once
// Util::Singleton<T>: a plain service made lazily, under a lock, on the first call of Instance. Init runs
// while the instance is being made, before anyone else can see it; Depose is the matching hook for teardown.
#include <memory>
#include <mutex>

#include "xiake/framework/core/SingletonRegistry.h"

namespace Util {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        T* p = Ptr();
        if (p) return *p;
        std::lock_guard<std::mutex> lock(Lock());
        if (!Slot()) {
            // An exception from the constructor or Init passes on; the lock is released by the guard.
            auto made = std::make_unique<T>();
            made->Init();
            Slot() = std::move(made);
            SingletonRegistry::Add([] {
                std::lock_guard<std::mutex> l(Lock());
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
    static T* Ptr() { return Slot().get(); }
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
