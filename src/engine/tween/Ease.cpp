/*
 * Holds the easing curves as plain functions of progress t, each running from 0 at t = 0 to 1 at t
 * = 1, and publishes them as one table through ease_detail::kTable. The curves keep no state, and
 * the Back ones leave the 0..1 range on the way.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace ease_detail {
float Linear(float t) {
    return t;
}
}  // namespace ease_detail

namespace {
using ease_detail::Linear;

constexpr float kBack = 1.70158f;  // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;

float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return t * (2 - t);
}
float InOutQuad(float t) {
    // The halves meet at t = 0.5, where both formulas give 0.5.
    return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    const float u = t - 1;
    return u * u * u + 1;
}
float InOutCubic(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    const float u = 2 * t - 2;
    return 0.5f * u * u * u + 1;
}
// The exponential curves never reach their ends by formula, so the ends are exact by decree.
float InExpo(float t) {
    // Without the test, t = 0 would give 2^-10, about 0.001, and the tween would start with a
    // small jump.
    return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1));
}
float OutExpo(float t) {
    return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
}
float InOutExpo(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5f ? 0.5f * std::pow(2.f, 20 * t - 10) : 1 - 0.5f * std::pow(2.f, -20 * t + 10);
}
float InBack(float t) {
    return t * t * ((kBack + 1) * t - kBack);
}
// InBack turned round: at t = 0, u is -1 and the terms cancel to 0.
float OutBack(float t) {
    const float u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
float InOutBack(float t) {
    const float u = 2 * t;
    if (u < 1) return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
    const float v = u - 2;
    return 0.5f * (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2);
}

// The order must be that of the Ease enumerators. The assertion below compares only the count, so
// two swapped entries would still compile.
constexpr EaseFunction kCurves[] = {
    Linear, InQuad,  OutQuad,   InOutQuad, InCubic, OutCubic,  InOutCubic,
    InExpo, OutExpo, InOutExpo, InBack,    OutBack, InOutBack,
};
static_assert(sizeof(kCurves) / sizeof(kCurves[0]) == size_t(Ease::Count), "one function per ease");

}  // namespace

const EaseFunction* const ease_detail::kTable = kCurves;

}  // namespace engine
