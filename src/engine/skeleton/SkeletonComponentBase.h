#pragma once
// What the world figure (SkeletonAnimation) and the UI figure (SkeletonGraphic) share: the skeleton data they
// show, the skeleton built from it and its animation state.
//
//   skeletonDataAsset  the data to show; null: no figure
//   initialSkinName    skin set when the skeleton is built (default "default"; an unknown name warns and
//                      keeps "default")
//   timeScale          multiplies the frame time the component steps its state by (default 1)
//
// Initialize(overwrite) builds the skeleton and a new animation state from skeletonDataAsset (with
// overwrite, even when one exists already; the old state goes with its listeners, without End callbacks).
// Without data the figure has no skeleton: valid() is false and skeleton()/state() are null.
// The component steps its state in Update, then applies it to the skeleton.
#include <memory>
#include <string>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/IHasSkeletonDataAsset.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonComponentBase : public IHasSkeletonDataAsset {
  public:
    std::shared_ptr<const SkeletonData> skeletonDataAsset;
    std::string initialSkinName = "default";
    float timeScale = 1;

    void Initialize(bool overwrite);
    // Drops the skeleton and its state (the figure shows nothing).
    void ClearState();
    bool valid() const { return skeleton_ != nullptr; }
    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() const { return state_.get(); }
    // Slots back to the set-up pose, then the animation state applied again (after a skin changed).
    void RefreshSkeleton();

    std::shared_ptr<const SkeletonData> GetSkeletonDataAsset() const override { return skeletonDataAsset; }

  protected:
    // Advances the state by `delta` seconds (times timeScale) and applies it.
    void StepAnimation(float delta);
    // After a skeleton was built (the world figure takes the data's material).
    virtual void OnInitialized() {}

  private:
    std::shared_ptr<Skeleton> skeleton_;
    std::shared_ptr<AnimationState> state_;
};

}  // namespace engine
