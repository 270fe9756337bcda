#pragma once
// Easing curves: a table of plain functions indexed by Ease. Each maps the normalised time t in [0, 1] to a
// progress value that is 0 at t = 0 and 1 at t = 1; the Back curves overshoot past 0 or 1 on the way.
#include <cstddef>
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

namespace ease_detail {
extern const EaseFunction* const kTable;  // one curve per Ease
float Linear(float t);
}  // namespace ease_detail

// The curve of an ease (linear for values outside the enum).
inline EaseFunction EaseFunctionOf(Ease ease) {
    const auto i = size_t(ease);
    return i < size_t(Ease::Count) ? ease_detail::kTable[i] : ease_detail::Linear;
}
inline float EaseValue(Ease ease, float t) {
    return EaseFunctionOf(ease)(t);
}

}  // namespace engine
