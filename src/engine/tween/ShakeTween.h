#pragma once
// A shake of a Vector3 around its value at the start: `vibrato` direction changes a second, each roughly
// opposite the last (within `randomness` degrees), with offsets up to `strength` per axis that shrink to
// nothing with fadeOut; it always ends on the start value. The directions come from the engine's seeded
// Random when the tween starts, so a run with the same seed and frames shakes the same way.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class ShakeTween : public TweenNode {
  public:
    ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, double duration,
               const ShakeOptions& options);

    double ComputeLoopDuration() const override { return duration_; }

  protected:
    void Startup() override;
    void Render(int loopIndex, double t, float x, bool backward, bool events) override;

  private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    double duration_;
    ShakeOptions options_;
    Vector3 start_;
    std::vector<Vector3> offsets_;  // at equal steps of the duration; first and last are zero
};

}  // namespace engine
