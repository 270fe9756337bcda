#pragma once
// The one scene, assembled in code. The order in which objects are added is their wake order.
#include <string>

namespace scene {

// Builds every scene object (call between Engine::BeginLoading and FinishLoading).
void BuildScene();
// The load-time hooks that run once every object has woken (the clock, the account receiver, the pause
// tracker, the text helpers' tables).
void RunLoadHooks();
// Why start-up stopped (empty when it did not).
std::string StartupError();

}  // namespace scene
