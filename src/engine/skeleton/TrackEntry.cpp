/*
 * Maps an entry's running time to a place in its animation, with lengths of zero handled before
 * any division.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::AnimationTime() const {
    const float d = animation_->duration;
    const float t = std::max(trackTime_, 0.f);
    if (d <= 0) return 0;
    if (!loop) return std::min(t, d);
    // With a duration of 1, a track time of 2.25 gives 0.25 and exactly 2 gives 0.
    return std::fmod(t, d);
}

float TrackEntry::NormalizedTimeAt(float animationTime) const {
    const float d = animation_->duration;
    if (d <= 0) return trackTime_ >= 0 ? 1.f : 0.f;
    return std::clamp(animationTime / d, 0.f, 1.f);
}

}  // namespace engine
