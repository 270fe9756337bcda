#include "xiake/framework/core/SingletonRegistry.h"

#include <mutex>
#include <vector>

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
// Util::Singleton services of different classes may be made on different threads at once.
std::mutex& ResetsLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

void SingletonRegistry::Add(std::function<void()> reset) {
    std::lock_guard<std::mutex> lock(ResetsLock());
    Resets().push_back(std::move(reset));
}

void SingletonRegistry::ResetAll() {
    std::vector<std::function<void()>> list;
    {
        std::lock_guard<std::mutex> lock(ResetsLock());
        list.swap(Resets());
    }
    // Outside the lock: a reset may touch other services, which may register anew.
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}
