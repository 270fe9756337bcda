#pragma once
// A skeletal figure in the world: a renderer (sorting layer and order as for sprites) that shows its
// skeleton at its object's transform and steps its animation state every frame by scaled frame time.
// Building the skeleton sets the renderer's material to the data's. Awake builds it when skeletonDataAsset
// is set and no skeleton exists yet.
//
// For a drawer: valid(), skeletonDataAsset (name, kind, level), skeleton()->skin(), ->slots(),
// ->scaleX / scaleY (-1 mirrors), ->color, ->pose() (track, animation, normalised time; later tracks show
// over earlier ones).
#include "engine/Math.h"
#include "engine/skeleton/SkeletonComponentBase.h"
#include "engine/ui/Renderer.h"

namespace engine {

class SkeletonAnimation : public Renderer, public SkeletonComponentBase {
  public:
    // The size of the figure's drawn box in world units, centred on x with its foot at the object.
    Vector2 drawSize{1, 1};

    Kind kind() const override { return Kind::Skeleton; }
    void Awake() override;
    void Update() override;

  protected:
    void OnInitialized() override;
};

}  // namespace engine
