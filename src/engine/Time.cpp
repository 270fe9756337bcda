#include "engine/Time.h"

#include "engine/Engine.h"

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
    T().timeScale = scale > 0 ? scale : 0;
}
int64_t Time::frameCount() {
    return T().frameCount;
}

}  // namespace engine
