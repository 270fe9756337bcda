/*
 * Ties building and stepping the skeleton to the component's Awake and Update, with the material
 * taken from the data asset.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/Time.h"

namespace engine {

void SkeletonAnimation::Awake() {
    if (skeletonDataAsset) Initialize(false);
}

void SkeletonAnimation::Update() {
    StepAnimation(Time::deltaTime());
}

void SkeletonAnimation::OnInitialized() {
    material = skeletonDataAsset->material();
}

}  // namespace engine
