#pragma once
// Base of plain services that exist from the first use of their class and live for the whole run.
// T's constructor may use other services (the play record's defaults read the configuration).
#include <memory>

#include "xiake/framework/core/SingletonRegistry.h"

template <class T>
class CSingleton {
  public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) {
            slot.reset(new T());
            SingletonRegistry::Add([] { Slot().reset(); });
        }
        return *slot;
    }
    static bool Exists() { return Slot() != nullptr; }

  private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
