/*
 * Turns a sprite's catalogue entry and the element's rectangle into a mesh. DrawingRect first
 * narrows the rectangle to the sprite's aspect ratio if asked, then OnPopulateMesh emits a full
 * quad, a cropped quad or, through AddRadial, a triangle fan. Partial fills cut position and
 * texture coordinates together, so the picture is cropped, not squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Image::SetNativeSize() {
    const auto info = spriteInfo();
    RectTransform* rt = rectTransform();
    if (!info || !rt) {
        Log::Warning("SetNativeSize: no sprite size for '" + sprite + "' on " + gameObject()->name());
        return false;
    }
    // With both anchors at one point the anchor box has no size, so sizeDelta alone is the
    // element's size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = info->size;
    return true;
}

Rect Image::DrawingRect() const {
    Rect r = rect();
    if (!preserveAspect) return r;
    const auto info = spriteInfo();
    // Zero sizes would divide by zero below, so they fall back to the whole rectangle.
    if (!info || info->size.x <= 0 || info->size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const RectTransform* rt = rectTransform();
    const Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    const float spriteRatio = info->size.x / info->size.y;
    // A sprite relatively wider than the rectangle keeps the full width. For example, 200 x 100 in
    // 100 x 100 gives h = 50, and a pivot y of 0.5 moves the bottom edge up by 25.
    if (spriteRatio > r.width / r.height) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(UIMesh& mesh) const {
    const auto info = spriteInfo();
    const Vector4 uv = info ? info->outerUV : Vector4{0, 0, 1, 1};
    Rect r = DrawingRect();
    if (type != Type::Filled) {
        AddQuad(mesh, r, color, uv);
        return;
    }
    const float f = fillAmount_;
    // An empty fill adds no vertices at all.
    if (f <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        AddRadial(mesh, r, uv);
        return;
    }
    Vector4 u = uv;
    if (fillMethod == FillMethod::Horizontal) {
        // For example, width 100 filled to 0.25 from the right gives w = 25, shifts x by 75 and,
        // with uv 0..1, starts u at 0.75.
        const float w = r.width * f, du = (uv.z - uv.x) * f;
        if (fillOrigin == Right) {
            r.x += r.width - w;
            u.x = uv.z - du;
        } else {
            u.z = uv.x + du;
        }
        r.width = w;
    } else {
        const float h = r.height * f, dv = (uv.w - uv.y) * f;
        if (fillOrigin == Top) {
            r.y += r.height - h;
            u.y = uv.w - dv;
        } else {
            u.w = uv.y + dv;
        }
        r.height = h;
    }
    AddQuad(mesh, r, color, u);
}

// A fan from the centre over the rectangle's border, swept from the origin's side by fillAmount of a turn.
// Angles are worked out on the square [-1, 1]^2 and stretched to the rectangle.
void Image::AddRadial(UIMesh& mesh, const Rect& r, Vector4 uv) const {
    static constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
    // The clamp keeps an out-of-range fillOrigin inside the table.
    const float start = kStart[std::clamp(fillOrigin, 0, 3)];
    const float sweep = fillAmount_ * 360.f;
    const float dir = fillClockwise ? -1.f : 1.f;

    auto emit = [&](float u, float v) {
        const Vector3 p{r.x + (u + 1) * 0.5f * r.width, r.y + (v + 1) * 0.5f * r.height, 0};
        const Vector2 t{uv.x + (u + 1) * 0.5f * (uv.z - uv.x), uv.y + (v + 1) * 0.5f * (uv.w - uv.y)};
        return mesh.AddVert(p, color, t);
    };
    // Dividing by the larger of the two components pushes the point from the unit circle out to
    // the square's border: 45 degrees lands on (1, 1). The larger one is at least about 0.7, so k
    // stays finite.
    auto onBorder = [&](float deg) {
        const float a = deg * Mathf::Deg2Rad;
        const float x = std::cos(a), y = std::sin(a);
        const float k = 1.f / std::max(std::fabs(x), std::fabs(y));
        return emit(x * k, y * k);
    };

    const int centre = emit(0, 0);
    std::vector<float> along{0.f};
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
        // Distance from the start to the corner in the sweep direction, wrapped to 0..360.
        // Clockwise from the bottom (-90), the corner at 225 gives -315, hence 45; a quarter fill
        // then visits 0, 45 and 90, making two triangles. Skipping a corner inside the sweep would
        // cut it off with a straight edge.
        float d = std::fmod(dir * (corner - start), 360.f);
        if (d < 0) d += 360.f;
        if (d > 0 && d < sweep) along.push_back(d);
    }
    std::sort(along.begin(), along.end());
    // Each kept corner is below sweep, so appending it after the sort keeps the order.
    along.push_back(sweep);
    int prev = -1;
    for (float d : along) {
        const int v = onBorder(start + dir * d);
        if (prev >= 0) mesh.AddTriangle(centre, prev, v);
        prev = v;
    }
}

}  // namespace engine
