#pragma once
// Face swapping on a skeletal figure (world or UI): equipped attachments go into a skin "Equips" built on
// first use from the template skin, and Done-time optimisation merges the default skin with "Equips" into
// one repacked skin ("Repacked skin"; see engine/skeleton/Skin.h for what repacking records here).
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonComponentBase.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "engine/ui/Material.h"

class FaceChange : public engine::Component {
  public:
    // The figure's SkeletonAnimation or SkeletonGraphic; unset: the one on this object.
    engine::Handle<engine::Component> skeletonAnimation;
    std::string templateSkinName;                        // the skin "Equips" starts from (scene value)
    std::shared_ptr<engine::Skin> equipsSkin;            // "Equips", made on first use
    std::shared_ptr<engine::Skin> collectedSkin;         // "Collected skin", made on first use
    std::shared_ptr<engine::Material> runtimeMaterial;   // made by repacking
    std::shared_ptr<engine::RuntimeAtlas> runtimeAtlas;  // made by repacking

    // Puts the attachment into "Equips" at (slot, name) and shows it.
    void Equip(int slotIndex, const std::string& attachmentName, const engine::Attachment& attachment);
    // Repacks the default skin with "Equips" into "Repacked skin" and shows that.
    void OptimizeSkin();

    // The face swap both figure kinds share: the hook of the asset's face type, the template attachment of
    // its skin in its slot cloned onto the face picture (cached per asset), equipped on `target`. Each
    // problem is logged and changes nothing.
    template <class Hook, class Asset>
    static void EquipFace(const std::vector<Hook>& hooks, const std::shared_ptr<const Asset>& asset,
                          const std::shared_ptr<const engine::SkeletonData>& data, FaceChange* target,
                          std::map<std::shared_ptr<const Asset>, engine::Attachment>& cache,
                          const std::shared_ptr<engine::Material>& material, bool applyPMA,
                          const std::string& figureName) {
        if (!asset) return;
        auto hook = std::find_if(hooks.begin(), hooks.end(),
                                 [&](const Hook& h) { return int(h.type) == int(asset->faceType); });
        if (hook == hooks.end()) {
            engine::Log::Error("没有这种脸型的挂点: " + std::to_string(int(asset->faceType)));
            return;
        }
        if (!data || !target) {
            engine::Log::Warning("形象没有骨骼, 不能换脸: " + figureName);
            return;
        }
        const int slot = data->FindSlotIndex(hook->slot);
        if (slot < 0) {
            engine::Log::Error("找不到插槽: " + hook->slot);
            return;
        }
        auto cached = cache.find(asset);
        if (cached == cache.end()) {
            auto skin = data->FindSkin(hook->templateSkin);
            const engine::Attachment* tmpl =
                skin ? skin->GetAttachment(slot, hook->templateAttachment) : nullptr;
            if (!tmpl) {
                engine::Log::Error("找不到模板附件: " + hook->templateSkin + "/" + hook->templateAttachment);
                return;
            }
            cached = cache.emplace(asset, tmpl->GetRemappedClone(asset->sprite, material, applyPMA)).first;
        }
        target->Equip(slot, hook->templateAttachment, cached->second);
    }

  private:
    // The figure, when it has a skeleton; null (logged) otherwise.
    engine::SkeletonComponentBase* Figure();
};
