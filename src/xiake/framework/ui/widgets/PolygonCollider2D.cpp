#include "xiake/framework/ui/widgets/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace {
bool OnSegment(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p) {
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const float scale = std::max(1.f, std::fabs(b.x - a.x) + std::fabs(b.y - a.y));
    if (std::fabs(cross) > 1e-4f * scale) return false;
    return p.x >= std::min(a.x, b.x) - 1e-4f && p.x <= std::max(a.x, b.x) + 1e-4f &&
           p.y >= std::min(a.y, b.y) - 1e-4f && p.y <= std::max(a.y, b.y) + 1e-4f;
}
}  // namespace

bool PolygonCollider2D::Contains(const std::vector<engine::Vector2>& polygon, engine::Vector2 p) {
    const size_t n = polygon.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const engine::Vector2 a = polygon[i], b = polygon[j];
        if (OnSegment(a, b, p)) return true;
        // A ray to +x crosses the edge when the edge spans p's height (half-open, so vertices count once).
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool PolygonCollider2D::OverlapPoint(engine::Vector2 worldPoint) const {
    // Along z onto the object's plane: only the xy part of its frame matters.
    engine::Vector2 local;
    if (!gameObject()->transform().localToWorldMatrix().InverseXY(worldPoint, local)) return false;
    return Contains(points, local - offset);
}
