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
    // Callbacks may re-initialise or clear this component. The state keeps itself alive while its callbacks
    // run, so a state made by them never takes its address: an unchanged pointer means the same state, and
    // the same skeleton (the two are only ever replaced together).
    AnimationState* state = state_.get();
    state->Update(delta * timeScale);
    if (state_.get() == state) state->Apply(*skeleton_);
}

}  // namespace engine
