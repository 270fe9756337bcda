/*
 * Builds the sector as a triangle fan: one centre vertex, then the rim vertices, then the indices
 * that join them. Texture coordinates come from the same rim offsets, scaled from the rectangle's
 * size to the sprite's outer UV.
 */
#include "xiake/framework/ui/widgets/CircleImage.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

void CircleImage::OnPopulateMesh(engine::UIMesh& mesh) const {
    mesh.Clear();
    const engine::Rect r = rect();
    const float w = r.width, h = r.height;
    // The texture scale divides by the size: an empty rectangle would give infinite coordinates.
    if (w <= 0 || h <= 0 || segements <= 0) return;
    // The cast drops a partial segment: 100 segments at 0.5 give 50, at 0.999 they give 99.
    const int n = int(showPercent * float(segements));

    const auto info = spriteInfo();
    const engine::Vector4 uv = info ? info->outerUV : engine::Vector4{};
    const engine::Vector2 uvCentre{(uv.x + uv.z) / 2, (uv.y + uv.w) / 2};
    const engine::Vector2 uvScale{(uv.z - uv.x) / w, (uv.w - uv.y) / h};

    const engine::RectTransform* rt = rectTransform();
    const engine::Vector2 pivot = rt ? rt->pivot : engine::Vector2{0.5f, 0.5f};
    // The rectangle's centre as seen from the pivot: pivot (0, 0) on a 100 x 100 rectangle gives
    // (50, 50).
    const engine::Vector2 origin{w * (0.5f - pivot.x), h * (0.5f - pivot.y)};

    mesh.AddVert({origin.x, origin.y, 0}, color, uvCentre);
    const float step = 2 * engine::Mathf::PI / float(segements);
    const float radius = w / 2;
    // The bound is inclusive because n segments need n + 1 rim vertices.
    for (int k = 0; k <= n; ++k) {
        const float angle = float(k) * step;
        const engine::Vector2 p{radius * std::cos(angle), radius * std::sin(angle)};
        mesh.AddVert({origin.x + p.x, origin.y + p.y, 0}, color,
                     {uvCentre.x + p.x * uvScale.x, uvCentre.y + p.y * uvScale.y});
    }
    // The centre is vertex 0, so rim point k is vertex k + 1; the last triangle uses n and n + 1.
    for (int k = 0; k < n; ++k) mesh.AddTriangle(k + 1, 0, k + 2);
}
