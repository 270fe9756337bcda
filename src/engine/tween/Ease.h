#pragma once
// Easing curves: a table of plain functions indexed by Ease. Each maps the normalised time t in [0, 1] to a
// progress value that is 0 at t = 0 and 1 at t = 1; the Back curves overshoot past 0 or 1 on the way.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    Count,
};

// The ease of every tween that does not set one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

using EaseFunction = float (*)(float t);

// The curve of an ease (linear for values outside the enum).
EaseFunction EaseFunctionOf(Ease ease);
inline float EaseValue(Ease ease, float t) {
    return EaseFunctionOf(ease)(t);
}

}  // namespace engine
