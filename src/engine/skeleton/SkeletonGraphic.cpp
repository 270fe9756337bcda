#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/Time.h"

namespace engine {

void SkeletonGraphic::Awake() {
    if (skeletonDataAsset) Initialize(false);
}

void SkeletonGraphic::Update() {
    StepAnimation(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonGraphic::OnPopulateMesh(UIMesh& mesh) const {
    mesh.Clear();  // the figure is drawn from the skeleton, not as a rectangle
}

}  // namespace engine
