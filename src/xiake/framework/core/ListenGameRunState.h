#pragma once
// The pause tracker: a persistent object whose component follows the application's pause notifications.
#include "engine/Component.h"

class ListenGameRunState : public engine::Component {
  public:
    // False while the application is paused.
    static inline bool GameStatue_RunForward = true;

    // Load-time hook: creates the persistent object "ListenGameRunState" with the tracker.
    static void AutoInit();
    void OnApplicationPause(bool paused) override { GameStatue_RunForward = !paused; }
};
