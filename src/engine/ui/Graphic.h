#pragma once
// Base of the drawn UI elements (Image, Text). A graphic fills its object's RectTransform rectangle.
//   color          tint, 0..1 (default white)
//   raycastTarget  takes touches (default true); a graphic that does not is never hit
//   material       shader and parameters; null draws with the default UI shader
//   rendererAlpha  extra alpha multiplier that widgets drive (a toggle's check mark), default 1
// Custom meshes: meshHook, when set, fills the mesh instead of the graphic's own OnPopulateMesh (which
// derived graphics may also override). Touch filters: touchFilter, when set, accepts or refuses a touch by
// its screen point; a refused touch passes to what lies below. Derived graphics may override
// IsRaycastLocationValid, and components implementing ITouchFilter on the same object are asked too.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

enum class GraphicKind { Plain, Image, Text, Skeleton };

class Graphic : public Component {
  public:
    using MeshHook = std::function<void(const Graphic& graphic, UIMesh& mesh)>;
    using TouchFilter = std::function<bool(Vector2 screenPoint, const Camera* eventCamera)>;

    Color color = Color::white();
    bool raycastTarget = true;
    std::shared_ptr<Material> material;
    float rendererAlpha = 1;
    MeshHook meshHook;
    TouchFilter touchFilter;

    virtual GraphicKind kind() const { return GraphicKind::Plain; }
    RectTransform* rectTransform() const;
    // The rectangle of the RectTransform (empty without one).
    Rect rect() const;
    // The topmost canvas above this graphic, or null.
    Canvas* canvas() const;
    const std::string& shaderName() const;

    // The mesh to draw, in local space: the hook's when set, else OnPopulateMesh's.
    void BuildMesh(UIMesh& mesh) const;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

  protected:
    // Default: the rectangle as two triangles in `color`, texture coordinates 0..1.
    virtual void OnPopulateMesh(UIMesh& mesh) const;
    static void AddQuad(UIMesh& mesh, const Rect& r, Color color, Vector4 uv);
};

}  // namespace engine
