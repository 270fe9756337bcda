#pragma once
// A 2D polygon in its object's local space (for a UI object: canvas units relative to the pivot), used for
// point-in-polygon touch tests. Points in order around the outline; `offset` moves the whole polygon.
// Inside follows the even-odd rule; a point on an edge counts as inside.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class PolygonCollider2D : public engine::Component {
  public:
    std::vector<engine::Vector2> points;
    engine::Vector2 offset{};

    // Whether a world point (its x and y, projected along z onto the object's plane) lies inside.
    bool OverlapPoint(engine::Vector2 worldPoint) const;
    // The plain test on a polygon; fewer than three points contain nothing.
    static bool Contains(const std::vector<engine::Vector2>& polygon, engine::Vector2 point);
};
