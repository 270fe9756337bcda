/*
 * Builds and looks up sprite meshes. Register fills a name-keyed table shared by the whole
 * program; Of returns a copy from it and falls back to Rectangle, so a lookup by an unknown name
 * still yields a drawable mesh.
 */
#include "xiake/framework/ui/widgets/SpriteMesh.h"

#include <algorithm>
#include <map>

namespace {
std::map<std::string, SpriteMesh>& Registered() {
    static std::map<std::string, SpriteMesh> meshes;
    return meshes;
}
}  // namespace

SpriteMesh SpriteMesh::Rectangle(const engine::SpriteInfo& info) {
    const float ppu = info.pixelsPerUnit > 0 ? info.pixelsPerUnit : 100.f;
    const engine::Vector2 size = info.size / ppu;
    // The pivot is a fraction of the size: 200 x 100 pixels at 100 per unit with pivot (0.5, 0.5)
    // start at (-1, -0.5) and end at (1, 0.5).
    const float x0 = -info.pivot.x * size.x, y0 = -info.pivot.y * size.y;
    const engine::Vector4 t = info.outerUV;
    SpriteMesh m;
    m.vertices = {{x0, y0}, {x0, y0 + size.y}, {x0 + size.x, y0 + size.y}, {x0 + size.x, y0}};
    m.uv = {{t.x, t.y}, {t.x, t.w}, {t.z, t.w}, {t.z, t.y}};
    m.triangles = {0, 1, 2, 2, 3, 0};
    m.boundsSize = size;
    return m;
}

SpriteMesh SpriteMesh::Of(const std::string& name, const engine::SpriteInfo& info) {
    auto it = Registered().find(name);
    return it != Registered().end() ? it->second : Rectangle(info);
}

void SpriteMesh::Register(const std::string& name, SpriteMesh mesh) {
    if (mesh.vertices.empty()) {
        Registered().erase(name);
        return;
    }
    // Starts from a real vertex, not zero, so a mesh lying wholly to one side of the pivot gets
    // its true extent.
    engine::Vector2 mn = mesh.vertices.front(), mx = mn;
    for (engine::Vector2 v : mesh.vertices) {
        mn = {std::min(mn.x, v.x), std::min(mn.y, v.y)};
        mx = {std::max(mx.x, v.x), std::max(mx.y, v.y)};
    }
    mesh.boundsSize = mx - mn;
    Registered()[name] = std::move(mesh);
}
