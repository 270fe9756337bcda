#pragma once
// A one-shot delayed call on the game clock (scaled time), run by TimerSystem.
#include <functional>

#include "engine/Handle.h"

class KavexExtension {
  public:
    // Runs `callback` once after `seconds` of game time; returns the TimerSystem task id (for
    // DeleteTimeTask). With an owner, the call is dropped if the owner is destroyed first.
    static int DelayTime(float seconds, std::function<void()> callback,
                         engine::Handle<engine::Object> owner = {});
};
