/*
 * Lets the plain image build its mesh first, only to measure it, then replaces it with the
 * sprite's mesh scaled to that size. Each early return comes before Clear, so the plain image
 * stays as the fallback.
 */
#include "xiake/framework/ui/widgets/SpriteMeshImage.h"

#include "xiake/framework/ui/widgets/SpriteMesh.h"

void SpriteMeshImage::OnPopulateMesh(engine::UIMesh& mesh) const {
    Image::OnPopulateMesh(mesh);
    const auto info = spriteInfo();
    if (!info || mesh.vertices.size() < 3) return;
    // Vertices 0 and 2 are taken as opposite corners, so their difference is the drawn width and
    // height.
    const engine::Vector3 drawn = mesh.vertices[2].position - mesh.vertices[0].position;
    const SpriteMesh sm = SpriteMesh::Of(sprite, *info);
    if (sm.boundsSize.x <= 0 || sm.boundsSize.y <= 0 || sm.uv.size() != sm.vertices.size()) return;
    const engine::Vector2 scale{drawn.x / sm.boundsSize.x, drawn.y / sm.boundsSize.y};
    mesh.Clear();
    for (size_t i = 0; i < sm.vertices.size(); ++i)
        mesh.AddVert({sm.vertices[i].x * scale.x, sm.vertices[i].y * scale.y, 0}, color, sm.uv[i]);
    const int count = int(sm.vertices.size());
    auto valid = [count](int index) { return index >= 0 && index < count; };
    // Drops an incomplete last triple and any triangle whose index has no vertex.
    for (size_t i = 0; i + 2 < sm.triangles.size(); i += 3) {
        const int a = sm.triangles[i], b = sm.triangles[i + 1], c = sm.triangles[i + 2];
        if (valid(a) && valid(b) && valid(c)) mesh.AddTriangle(a, b, c);
    }
}
