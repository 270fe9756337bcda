/*
 * Looks up a graphic's rectangle and root canvas through its object's Transform on each call, and
 * fills its mesh from the hook or the virtual OnPopulateMesh, by default with one tinted quad.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return gameObject()->transform().rectTransform();
}

Rect Graphic::rect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

Canvas* Graphic::canvas() const {
    return gameObject()->transform().Frame().rootCanvas;
}

const std::string& Graphic::shaderName() const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string kDefault = Material::kDefaultUIShader;
    return material ? material->shader : kDefault;
}

void Graphic::BuildMesh(UIMesh& mesh) const {
    // Emptied first, so a mesh object can be reused and the hook starts from nothing.
    mesh.Clear();
    if (meshHook)
        meshHook(*this, mesh);
    else
        OnPopulateMesh(mesh);
}

bool Graphic::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    return !touchFilter || touchFilter(screenPoint, eventCamera);
}

void Graphic::OnPopulateMesh(UIMesh& mesh) const {
    AddQuad(mesh, rect(), color, {0, 0, 1, 1});
}

// uv holds the minimum corner in x, y and the maximum in z, w. Both triangles share the diagonal
// a-d and wind the same way.
void Graphic::AddQuad(UIMesh& mesh, const Rect& r, Color c, Vector4 uv) {
    const int a = mesh.AddVert({r.x, r.y, 0}, c, {uv.x, uv.y});
    const int b = mesh.AddVert({r.x, r.y + r.height, 0}, c, {uv.x, uv.w});
    const int d = mesh.AddVert({r.x + r.width, r.y + r.height, 0}, c, {uv.z, uv.w});
    const int e = mesh.AddVert({r.x + r.width, r.y, 0}, c, {uv.z, uv.y});
    mesh.AddTriangle(a, b, d);
    mesh.AddTriangle(d, e, a);
}

}  // namespace engine
