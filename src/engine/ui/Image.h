#pragma once
// A sprite (by name; empty draws a plain rectangle in `color`) filling the element's rectangle.
//   type           Simple (default), Sliced and Tiled (drawn as Simple here), Filled
//   fill           with type Filled: fillAmount 0..1 (default 1) of the rectangle by fillMethod
//                  (Horizontal, Vertical, Radial360; default Radial360) from fillOrigin:
//                    Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top;
//                    Radial360: 0 bottom, 1 right, 2 top, 3 left; fillClockwise (default true)
//   preserveAspect draws the sprite at its own aspect ratio inside the rectangle, aligned by the pivot
// Sprite sizes come from SpriteCatalog.
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

    GraphicKind kind() const override { return GraphicKind::Image; }
    std::optional<SpriteInfo> spriteInfo() const { return SpriteCatalog::Find(sprite); }
    // Sizes the rectangle to the sprite's pixel size (anchorMax := anchorMin, sizeDelta := size). False, with
    // a warning, when the sprite is unknown.
    bool SetNativeSize();
    // The part of the rectangle the sprite is drawn in (the whole rectangle unless preserveAspect).
    Rect DrawingRect() const;

  protected:
    void OnPopulateMesh(UIMesh& mesh) const override;

  private:
    void AddRadial(UIMesh& mesh, const Rect& r, Vector4 uv) const;
    float fillAmount_ = 1;
};

}  // namespace engine
