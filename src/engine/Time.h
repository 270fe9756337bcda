#pragma once
// Frame time of the current engine. Seconds throughout. Scaled time stops at time scale 0 (and so do fixed
// steps); unscaled and real time do not. Inside FixedUpdate, deltaTime() is the fixed step (0.02 s).
#include <cstdint>

namespace engine {

class Time {
  public:
    static double time();                  // scaled seconds since start
    static double unscaledTime();          // unscaled seconds since start
    static double realtimeSinceStartup();  // real seconds (the headless runner steps it by the frame time)
    static float deltaTime();              // scaled seconds of this frame (fixed step inside FixedUpdate)
    static float unscaledDeltaTime();
    static float fixedDeltaTime();  // 0.02
    static double fixedTime();      // scaled time of the last fixed step
    static float timeScale();
    // Negative values are taken as 0, values above kMaxTimeScale (infinity included) as kMaxTimeScale
    // (logged); NaN is refused (logged).
    static void SetTimeScale(float scale);
    static constexpr float kMaxTimeScale = 100;
    static int64_t frameCount();  // frames begun; 0 before the first frame
};

}  // namespace engine
