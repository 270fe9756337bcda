#pragma once
// A skeletal figure inside the UI: a graphic (drawn in UI order, tinted by `color`, alpha from canvas groups)
// that shows its skeleton fitted into its rectangle and steps its animation state every frame, by scaled
// frame time unless unscaledTime. It builds no mesh of its own: a drawer reads the skeleton (see
// SkeletonAnimation.h for what to read). It takes no touches unless raycastTarget is set, so a figure never
// hides the widget it decorates. Awake builds the skeleton when skeletonDataAsset is set and none exists.
#include "engine/skeleton/SkeletonComponentBase.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic, public SkeletonComponentBase {
  public:
    SkeletonGraphic() { raycastTarget = false; }

    bool unscaledTime = false;

    void Awake() override;
    void Update() override;
    GraphicKind kind() const override { return GraphicKind::Skeleton; }

  protected:
    void OnPopulateMesh(UIMesh& mesh) const override;
};

}  // namespace engine
