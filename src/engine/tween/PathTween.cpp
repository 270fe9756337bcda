/*
 * Flattens the path once, at the start, into a polyline with running arc lengths, then turns each
 * frame's eased progress into a distance along it. Startup fills the tables that PointAt and
 * Length read, so it has to run before Render has a path to follow. Render sets the value first
 * and reports the points reached afterwards, so a waypoint callback sees the new position.
 * lastWaypoint_ carries the last reported point from one frame to the next.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

namespace engine {

PathTween::PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::vector<Vector3> waypoints, double duration, const PathOptions& options)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      duration_(duration),
      options_(options) {}

// Needs segment + 1 to be a valid index of points_. At u = 0 the terms reduce to p1 and at u = 1
// to p2, so neighbouring segments meet at their shared point.
Vector3 PathTween::Curve(size_t segment, float u) const {
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (options_.type == PathType::Linear) return Vector3::Lerp(p1, p2, u);
    // Between two equal points the curve would swing out and back (a twitch where a walk starts on the
    // point it stands on): such a segment stays a point.
    if (Vector3::Distance(p1, p2) < 1e-6f) return p1;
    // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
    const Vector3& p0 = points_[segment == 0 ? 0 : segment - 1];
    const Vector3& p3 = points_[std::min(segment + 2, points_.size() - 1)];
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

void PathTween::Startup() {
    const Vector3 start = getter_();
    points_.clear();
    points_.push_back(start);
    for (Vector3 p : waypoints_) {
        if (options_.lockZ) p.z = start.z;
        points_.push_back(p);
    }
    // A straight segment needs no inner samples. With 3 waypoints and a resolution of 10, a curve
    // gets 31 samples (the start and 3 x 10) but only 4 point lengths.
    samples_ = options_.type == PathType::Linear ? 1 : std::max(1, options_.resolution);
    samplePoints_.assign(1, start);
    lengths_.assign(1, 0.f);
    pointLengths_.assign(1, 0.f);
    for (size_t s = 0; s + 1 < points_.size(); ++s) {
        for (int k = 1; k <= samples_; ++k) {
            // The last sample of a segment is the point itself, so rounding in the curve cannot
            // shift a waypoint.
            const Vector3 p = k == samples_ ? points_[s + 1] : Curve(s, float(k) / float(samples_));
            lengths_.push_back(lengths_.back() + Vector3::Distance(samplePoints_.back(), p));
            samplePoints_.push_back(p);
        }
        pointLengths_.push_back(lengths_.back());
    }
    lastWaypoint_ = -1;
}

Vector3 PathTween::PointAt(float e) const {
    if (points_.size() < 2) return points_.empty() ? Vector3{} : points_[0];
    const float total = lengths_.back();
    if (e <= 0 || total <= 0) return points_.front();
    if (e >= 1) return points_.back();
    // With lengths 0, 2, 6 and e = 0.5, d is 3: the first length above it is at index 2, so k = 1
    // and f = (3 - 2) / 4 = 0.25.
    const float d = e * total;
    // Along the samples' polyline, so the speed is exactly constant on the arc they approximate.
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    const size_t k =
        size_t(std::clamp<ptrdiff_t>(it - lengths_.begin() - 1, 0, ptrdiff_t(lengths_.size()) - 2));
    const float span = lengths_[k + 1] - lengths_[k];
    const float f = span > 0 ? (d - lengths_[k]) / span : 0.f;
    return Vector3::Lerp(samplePoints_[k], samplePoints_[k + 1], f);
}

void PathTween::Render(int, double, float x, bool backward, bool events) {
    // An ease that overshoots is held at the ends of the path, which has no points beyond them.
    const float e = std::clamp(Eased(x), 0.f, 1.f);
    setter_(PointAt(e));
    const float d = e * Length();
    // The tolerance grows with the path, as float rounding does: 0.0001 up to length 1, 0.1 at
    // length 1000.
    const float eps = 1e-4f * std::max(1.f, Length());
    if (!events || backward) {
        // Points strictly behind count as passed, so one exactly here runs when moving forward again.
        int passed = -1;
        while (passed + 1 < int(pointLengths_.size()) && pointLengths_[size_t(passed + 1)] < d - eps)
            ++passed;
        if (e >= 1) passed = int(pointLengths_.size()) - 1;
        lastWaypoint_ = passed;
        return;
    }
    // The callback may kill this tween or change its gen; the loop then stops, because
    // lastWaypoint_ may no longer belong to this pass. The index moves on before the call, so a
    // point is not reported twice.
    const uint32_t g = gen;
    while (lastWaypoint_ + 1 < int(pointLengths_.size()) &&
           (pointLengths_[size_t(lastWaypoint_ + 1)] <= d + eps || e >= 1)) {
        ++lastWaypoint_;
        if (HasWaypointCallback()) {
            milestones().onWaypointChange(lastWaypoint_);
            if (killed || gen != g) return;
        }
    }
}

void PathTween::OnLoopStart(int loopIndex) {
    // Odd yoyo loops play backward and leave the mark to Render. Other loops clear it, so point 0
    // is due again.
    if (!(loopType == LoopType::Yoyo && loopIndex % 2 == 1)) lastWaypoint_ = -1;
}

void PathTween::ResetContent() {
    TweenNode::ResetContent();
    lastWaypoint_ = -1;
}

}  // namespace engine
