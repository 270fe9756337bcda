/*
 * Keeps each slot's attachment name together with a copy of the attachment that name resolves to.
 * Changes of name go through Resolve, which looks in the current skin and then the default one.
 * Because slots hold copies, a skin edited later shows only once its slots are resolved again.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    skin_ = data_->defaultSkin();
    slots_.resize(data_->slots().size());
    // These pointers reach into the data's own slot list, which data_ keeps alive.
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots()[i];
    // Needs skin_ and the slots' data pointers, so it comes last.
    SetSlotsToSetupPose();
}

Slot* Skeleton::FindSlot(const std::string& name) {
    const int i = FindSlotIndex(name);
    return i < 0 ? nullptr : &slots_[size_t(i)];
}

bool Skeleton::SetSkin(const std::string& name) {
    auto skin = data_->FindSkin(name);
    if (!skin) return false;
    SetSkin(std::move(skin));
    return true;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    // skin_ must change first, since the lookups below go through it.
    skin_ = skin ? std::move(skin) : data_->defaultSkin();
    // A slot whose attachment the new skin lacks keeps showing what it showed.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (const Attachment* a = GetAttachment(int(i), slots_[i].attachmentName)) slots_[i].attachment = *a;
}

const Attachment* Skeleton::GetAttachment(int slotIndex, const std::string& name) const {
    if (name.empty()) return nullptr;
    if (skin_)
        if (const Attachment* a = skin_->GetAttachment(slotIndex, name)) return a;
    return data_->defaultSkin()->GetAttachment(slotIndex, name);
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
    const int i = FindSlotIndex(slotName);
    if (i < 0) return false;
    // Checked before anything is written, so a refused name leaves the slot as it was.
    if (!attachmentName.empty() && !GetAttachment(i, attachmentName)) return false;
    slots_[size_t(i)].attachmentName = attachmentName;
    Resolve(slots_[size_t(i)], i);
    return true;
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        s.attachmentName = s.data->attachmentName;
        s.color = s.data->color;
        Resolve(s, int(i));
    }
}

void Skeleton::SetToSetupPose() {
    SetSlotsToSetupPose();
    pose_.clear();
}

// An unresolved name stays in the slot, so a later SetSkin whose skin has it makes the attachment
// appear.
void Skeleton::Resolve(Slot& slot, int index) {
    const Attachment* a = GetAttachment(index, slot.attachmentName);
    if (a)
        slot.attachment = *a;
    else
        slot.attachment.reset();
}

}  // namespace engine
