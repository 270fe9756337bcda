#include "engine/Time.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {
Engine::TimeState& T() {
    return Engine::Current().time();
}
constexpr float kFixedStep = 0.02f;
}  // namespace

double Time::time() {
    return T().inFixed ? T().fixedTime : T().time;
}
double Time::unscaledTime() {
    return T().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return T().realtime;
}
float Time::deltaTime() {
    return T().inFixed ? kFixedStep : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return kFixedStep;
}
double Time::fixedTime() {
    return T().fixedTime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Every frame runs scale / 0.02 s fixed steps per second of frame time: an unbounded scale would make a
    // frame that never ends.
    if (std::isnan(scale)) {
        Log::Error("time scale NaN refused; it stays " + std::to_string(T().timeScale));
        return;
    }
    if (scale > kMaxTimeScale) {
        Log::Warning("time scale " + std::to_string(scale) + " cut to " + std::to_string(kMaxTimeScale));
        scale = kMaxTimeScale;
    }
    T().timeScale = scale > 0 ? scale : 0;
}
int64_t Time::frameCount() {
    return T().frameCount;
}

}  // namespace engine
