#pragma once
// A tween of one value of type T (float, Vector2, Vector3, Vector4 or Color) through a getter and a setter.
// The start value is read when the tween starts (after its delay), unless From() set it earlier.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// The arithmetic a tweened value needs: a + b, a - b, a * s.
namespace tween_math {
inline float Add(float a, float b) {
    return a + b;
}
inline float Sub(float a, float b) {
    return a - b;
}
inline float Mul(float a, float s) {
    return a * s;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector2 Sub(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector2 Mul(Vector2 a, float s) {
    return a * s;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Vector3 Sub(Vector3 a, Vector3 b) {
    return a - b;
}
inline Vector3 Mul(Vector3 a, float s) {
    return a * s;
}
inline Vector4 Add(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vector4 Sub(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vector4 Mul(Vector4 a, float s) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Mul(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}
// An angle difference brought into [-180, 180].
inline float ShortAngle(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}
}  // namespace tween_math

template <class T>
concept TweenableValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Color>;

template <TweenableValue T>
class ValueTween : public TweenNode {
  public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration)
        : setter_(std::move(setter)), end_(endValue), getter_(std::move(getter)), duration_(duration) {}

    double ComputeLoopDuration() const override { return duration_; }

    bool SetRelative(bool relative) override {
        relative_ = relative;
        return true;
    }
    // Euler angles that go the shorter way (Vector3 only).
    void SetShortestRotation(bool shortest) { shortest_ = shortest; }

    // Starts from `from` (or, without one, from the end value) and goes to the current value. The start is
    // applied at once, so a delayed tween does not show its end value while it waits.
    bool MakeFrom(const TweenValue* from) override {
        if (started || fromApplied_) {
            Log::Warning("Tween: From() after the tween started is ignored");
            return true;
        }
        T value = end_;
        if (from) {
            if (const T* v = std::get_if<T>(from)) {
                value = *v;
            } else if constexpr (std::is_same_v<T, Vector3>) {
                if (const Vector2* v2 = std::get_if<Vector2>(from)) {
                    value = Vector3(*v2);
                } else {
                    Log::Error("Tween: From() value of another type is ignored");
                    return true;
                }
            } else {
                Log::Error("Tween: From() value of another type is ignored");
                return true;
            }
        }
        const T current = getter_();
        start_ = relative_ ? tween_math::Add(current, value) : value;
        end_ = current;
        fromApplied_ = true;
        setter_(start_);
        return true;
    }

  protected:
    void Startup() override {
        if (!fromApplied_) {
            start_ = getter_();
            if (relative_) end_ = tween_math::Add(start_, end_);
        }
        if constexpr (std::is_same_v<T, Vector3>) {
            // Moving the start by whole turns keeps the end exactly as given.
            if (shortest_) {
                start_ = {end_.x - tween_math::ShortAngle(end_.x - start_.x),
                          end_.y - tween_math::ShortAngle(end_.y - start_.y),
                          end_.z - tween_math::ShortAngle(end_.z - start_.z)};
            }
        }
        change_ = tween_math::Sub(end_, start_);
    }

    void Render(int loopIndex, double, float x, bool, bool) override {
        const bool shifted = loopType == LoopType::Incremental && loopIndex > 0;
        const float e = Eased(x);
        // The ends are set exactly, not as start + change.
        if (!shifted && e == 0) return setter_(start_);
        if (!shifted && e == 1) return setter_(end_);
        T base = start_;
        if (shifted) base = tween_math::Add(base, tween_math::Mul(change_, float(loopIndex)));
        setter_(tween_math::Add(base, tween_math::Mul(change_, e)));
    }

  private:
    // What each frame reads first.
    std::function<void(T)> setter_;
    T start_{}, end_{}, change_{};
    std::function<T()> getter_;
    double duration_;
    bool relative_ = false;
    bool shortest_ = false;
    bool fromApplied_ = false;
};

}  // namespace engine
