#pragma once
// Triangles of a graphic in its local space (canvas units relative to its pivot), with a colour and texture
// coordinates (0..1 of the sprite's texture) per vertex.
#include <vector>

#include "engine/Math.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;  // three per triangle

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int AddVert(Vector3 position, Color color, Vector2 uv) {
        vertices.push_back({position, color, uv});
        return int(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
