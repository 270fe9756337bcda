#pragma once
// A tween of a Vector3 along a path that starts at the current value (read when the tween starts) and passes
// through the waypoints. The eased progress is spread over the path's length, so the speed is constant along
// the arc; a curve is taken as the polyline of `resolution` samples per segment, which passes every waypoint.
//
// Waypoint indexes: 0 is the start, i is waypoints[i - 1]. OnWaypointChange(i) runs once for each point
// reached while playing forward, in order, also when one frame passes several (0 when the path starts and on
// every restart loop); backward yoyo loops run none.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class PathTween : public TweenNode {
  public:
    PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
              std::vector<Vector3> waypoints, double duration, const PathOptions& options);

    double ComputeLoopDuration() const override { return duration_; }

    // The point at progress e (0..1) of the built path; for tests and previews.
    Vector3 PointAt(float e) const;
    float Length() const { return lengths_.empty() ? 0.f : lengths_.back(); }

  protected:
    void Startup() override;
    void Render(int loopIndex, double t, float x, bool backward, bool events) override;
    void OnLoopStart(int loopIndex) override;
    void ResetContent() override;

  private:
    Vector3 Curve(size_t segment, float u) const;

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::vector<Vector3> waypoints_;
    double duration_;
    PathOptions options_;
    std::vector<Vector3> points_;        // the start, then the waypoints
    std::vector<Vector3> samplePoints_;  // samples_ per segment, the points included
    std::vector<float> lengths_;         // arc length at each sample
    std::vector<float> pointLengths_;    // arc length at each point
    int samples_ = 1;
    int lastWaypoint_ = -1;
};

}  // namespace engine
