/*
 * Keeps attachments by value in a map ordered by slot index and name, so copying between skins
 * never ties their entries together, though copies do share the Material they point to. Repacking
 * builds a second skin under the same keys and leaves this one as it was.
 */
#include "engine/skeleton/Skin.h"

#include <algorithm>

namespace engine {

// Name and tint carry over. The alpha flag is only recorded; no pixels are touched here.
Attachment Attachment::GetRemappedClone(const std::string& newSprite, std::shared_ptr<Material> newMaterial,
                                        bool premultiplyAlpha) const {
    Attachment clone = *this;
    clone.sprite = newSprite;
    clone.material = std::move(newMaterial);
    clone.premultipliedAlpha = premultiplyAlpha;
    clone.atlas.clear();  // the new picture is not in any repacked atlas yet
    return clone;
}

void Skin::SetAttachment(int slotIndex, const std::string& name, Attachment attachment) {
    if (slotIndex < 0) return;
    // The key uses the `name` argument; attachment.name is not checked against it.
    attachments_[{slotIndex, name}] = std::move(attachment);
}

// The pointer survives other insertions, since map nodes do not move, but not removal of this
// entry or Clear.
const Attachment* Skin::GetAttachment(int slotIndex, const std::string& name) const {
    auto it = attachments_.find({slotIndex, name});
    return it == attachments_.end() ? nullptr : &it->second;
}

bool Skin::RemoveAttachment(int slotIndex, const std::string& name) {
    return attachments_.erase({slotIndex, name}) != 0;
}

void Skin::AddAttachments(const Skin& other) {
    if (&other == this) return;
    for (const auto& [key, attachment] : other.attachments_) attachments_[key] = attachment;
}

std::shared_ptr<Skin> Skin::GetRepackedSkin(const std::string& newName,
                                            const std::shared_ptr<Material>& materialPropertySource,
                                            std::shared_ptr<Material>& outputMaterial,
                                            std::shared_ptr<RuntimeAtlas>& outputAtlas,
                                            const RepackSettings& settings) const {
    // Copied, so later changes to the output material do not reach the source.
    outputMaterial = materialPropertySource ? std::make_shared<Material>(*materialPropertySource)
                                            : std::make_shared<Material>();
    outputAtlas = std::make_shared<RuntimeAtlas>();
    outputAtlas->name = newName;
    outputAtlas->settings = settings;

    auto repacked = std::make_shared<Skin>(newName);
    for (const auto& [key, attachment] : attachments_) {
        Attachment a = attachment;
        a.atlas = newName;
        a.material = outputMaterial;
        auto& sprites = outputAtlas->sprites;
        // Sprites "a", "b", "a" are listed as "a", "b"; an attachment without a sprite is still
        // copied but lists nothing.
        if (!a.sprite.empty() && std::find(sprites.begin(), sprites.end(), a.sprite) == sprites.end())
            sprites.push_back(a.sprite);
        repacked->attachments_[key] = std::move(a);
    }
    return repacked;
}

}  // namespace engine
