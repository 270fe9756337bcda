/*
 * Draws all random offsets once, at the start, and afterwards only blends between neighbouring
 * ones. Render uses no randomness, so the same progress gives the same offset. The first and last
 * offsets stay zero, which makes the shake leave from and return to start_.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

namespace engine {

ShakeTween::ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, double duration,
                       const ShakeOptions& options)
    : getter_(std::move(getter)), setter_(std::move(setter)), duration_(duration), options_(options) {}

void ShakeTween::Startup() {
    start_ = getter_();
    // At least 2 steps, so one offset lies between the two zero ends. A vibrato of 10 over 0.5 s
    // gives 5 steps and 6 offsets, 4 of them drawn.
    const int steps = std::max(2, int(std::lround(std::max(0, options_.vibrato) * duration_)));
    const float spread = std::clamp(options_.randomness, 0.f, 180.f);
    offsets_.assign(size_t(steps) + 1, Vector3{});
    float heading = Random::Range(0.f, 360.f);
    float pitch = options_.ignoreZ ? 0.f : Random::Range(-spread, spread) * 0.5f;
    for (int i = 1; i < steps; ++i) {
        if (i > 1) {
            // A spread of 0 swings back and forth along one line; 180 allows any heading.
            heading += 180 + Random::Range(-spread, spread);
            if (!options_.ignoreZ)
                pitch = std::clamp(-pitch + Random::Range(-spread, spread) * 0.5f, -90.f, 90.f);
        }
        // With 5 steps the factors are 0.8, 0.6, 0.4 and 0.2.
        const float fade = options_.fadeOut ? 1 - float(i) / float(steps) : 1.f;
        const float h = heading * Mathf::Deg2Rad, p = pitch * Mathf::Deg2Rad;
        const Vector3 dir{std::cos(p) * std::cos(h), std::cos(p) * std::sin(h), std::sin(p)};
        offsets_[size_t(i)] = Vector3{dir.x * options_.strength.x, dir.y * options_.strength.y,
                                      options_.ignoreZ ? 0.f : dir.z * options_.strength.z} *
                              fade;
    }
}

void ShakeTween::Render(int, double, float x, bool, bool) {
    const float e = std::clamp(Eased(x), 0.f, 1.f);
    const float steps = float(offsets_.size() - 1);
    const float at = e * steps;
    // At e = 1 the index would be the last offset; the cap keeps i + 1 inside the table.
    const size_t i = std::min(size_t(at), offsets_.size() - 2);
    const Vector3 offset = Vector3::Lerp(offsets_[i], offsets_[i + 1], at - float(i));
    setter_(e >= 1 ? start_ : start_ + offset);
}

}  // namespace engine
