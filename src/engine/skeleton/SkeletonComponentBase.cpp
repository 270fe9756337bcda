#include "engine/skeleton/SkeletonComponentBase.h"

#include "engine/Log.h"

namespace engine {

void SkeletonComponentBase::Initialize(bool overwrite) {
    if (valid() && !overwrite) return;
    ClearState();
    if (!skeletonDataAsset) return;
    skeleton_ = std::make_shared<Skeleton>(skeletonDataAsset);
    if (!initialSkinName.empty() && initialSkinName != "default" && !skeleton_->SetSkin(initialSkinName))
        Log::Warning("skin not found: " + initialSkinName + " in " + skeletonDataAsset->name());
    state_ = std::make_shared<AnimationState>(skeletonDataAsset);
    state_->Apply(*skeleton_);
    OnInitialized();
}

void SkeletonComponentBase::ClearState() {
    skeleton_.reset();
    state_.reset();
}

void SkeletonComponentBase::RefreshSkeleton() {
    if (!valid()) return;
    skeleton_->SetSlotsToSetupPose();
    state_->Apply(*skeleton_);
}

void SkeletonComponentBase::StepAnimation(float delta) {
    if (!valid()) return;
    // Callbacks may re-initialise or clear this component: hold what this step works on.
    const auto state = state_;
    const auto skeleton = skeleton_;
    state->Update(delta * timeScale);
    if (state_ == state) state->Apply(*skeleton);
}

}  // namespace engine
