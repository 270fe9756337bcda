#include "xiake/framework/core/SingletonRegistry.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void SingletonRegistry::Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void SingletonRegistry::ResetAll() {
    auto list = std::move(Resets());
    Resets().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}
