#pragma once
// Every lazily made service registers a way to drop its instance, so a test (or a second game in one process)
// can start from fresh services. The game itself never resets them.
#include <functional>

class SingletonRegistry {
  public:
    static void Add(std::function<void()> reset);
    // Drops every instance, newest first.
    static void ResetAll();
};
