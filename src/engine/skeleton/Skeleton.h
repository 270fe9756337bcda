#pragma once
// One figure made from skeleton data: its slots with the attachment each shows, its current skin, its scale
// (scaleX -1 faces left) and tint, and the pose that the animation state last applied.
//
// Attachments are looked up in the current skin first, then in the data's "default" skin. The skeleton keeps
// its data alive.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"

namespace engine {

struct Slot {
    const SlotData* data = nullptr;
    std::string attachmentName;            // empty: shows nothing
    std::optional<Attachment> attachment;  // what it shows (none when the name resolves to nothing)
    Color color = Color::white();
};

// One track's animation as last applied: the name and the time into it.
struct PoseTrack {
    int track = 0;
    std::string animation;
    float time = 0;            // seconds into the animation (wrapped for a looping one)
    float normalizedTime = 0;  // 0..1
    // The animation of the skeleton's own data whose name `animation` holds (null: not known), so that
    // applying the same animation again need not compare the names.
    const AnimationData* source = nullptr;
};

class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

    float scaleX = 1;
    float scaleY = 1;
    Color color = Color::white();

    const std::vector<Slot>& slots() const { return slots_; }
    Slot* FindSlot(const std::string& name);
    int FindSlotIndex(const std::string& name) const { return data_->FindSlotIndex(name); }

    // The current skin (the data's "default" skin until another is set).
    const std::shared_ptr<const Skin>& skin() const { return skin_; }
    // Sets the data's skin of that name; false (nothing changes) when the data has none.
    bool SetSkin(const std::string& name);
    // Sets any skin (one built at run time; later changes to it show after the slots are refreshed). Slots
    // showing an attachment take the new skin's attachment of the same name where it has one. Null: default.
    void SetSkin(std::shared_ptr<const Skin> skin);

    // The attachment at (slot, name) in the current skin, else in the default skin; null when neither has it.
    const Attachment* GetAttachment(int slotIndex, const std::string& name) const;
    // Shows the named attachment in the slot (empty name: nothing); false when the slot is unknown or no skin
    // has that attachment.
    bool SetAttachment(const std::string& slotName, const std::string& attachmentName);

    // Slots back to the data's set-up pose (set-up attachments resolved through the current skin, colours).
    void SetSlotsToSetupPose();
    // The set-up pose: slots as above, and no animation applied.
    void SetToSetupPose();

    // The pose the animation state applied last, by track (lowest first; later tracks show over earlier).
    const std::vector<PoseTrack>& pose() const { return pose_; }
    void SetPose(std::vector<PoseTrack> pose) {
        pose_ = std::move(pose);
        for (PoseTrack& p : pose_) p.source = nullptr;  // names set from outside are compared again
    }
    // The pose to overwrite in place (the animation state reuses its strings and storage; a track's
    // `source`, when set, must be an animation of this skeleton's data named as the track says).
    std::vector<PoseTrack>& poseToWrite() { return pose_; }

  private:
    void Resolve(Slot& slot, int index);

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Skin> skin_;
    std::vector<Slot> slots_;
    std::vector<PoseTrack> pose_;
};

}  // namespace engine
