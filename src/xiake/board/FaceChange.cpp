/*
 * Builds the skins that a figure wears. Equip collects attachments in the long-lived equipsSkin,
 * and OptimizeSkin merges that with the default skin and shows a repacked result. Equip puts
 * equipsSkin itself back on the figure, so OptimizeSkin has to run again after later changes if
 * the repacked skin is wanted.
 */
#include "xiake/board/FaceChange.h"

#include "engine/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"

// Remembers the component it finds, trying the world figure before the UI one. The cast also
// covers a component set by the scene: one that is no skeleton component gives null and ends in
// the warning.
engine::SkeletonComponentBase* FaceChange::Figure() {
    if (!skeletonAnimation) {
        if (auto* world = gameObject()->GetComponent<engine::SkeletonAnimation>())
            skeletonAnimation = world;
        else if (auto* ui = gameObject()->GetComponent<engine::SkeletonGraphic>())
            skeletonAnimation = ui;
    }
    auto* figure = dynamic_cast<engine::SkeletonComponentBase*>(skeletonAnimation.Get());
    if (!figure || !figure->valid()) {
        engine::Log::Warning("换装的形象没有骨骼: " + name());
        return nullptr;
    }
    return figure;
}

void FaceChange::Equip(int slotIndex, const std::string& attachmentName,
                       const engine::Attachment& attachment) {
    engine::SkeletonComponentBase* figure = Figure();
    if (!figure) return;
    engine::Skeleton& skeleton = *figure->skeleton();
    if (!equipsSkin) {
        equipsSkin = std::make_shared<engine::Skin>("Equips");
        // Without a matching template skin, "Equips" simply starts empty and no message is logged.
        if (auto templateSkin = skeleton.data().FindSkin(templateSkinName))
            equipsSkin->AddAttachments(*templateSkin);
        skeleton.SetSkin(equipsSkin);
        figure->RefreshSkeleton();
    }
    equipsSkin->SetAttachment(slotIndex, attachmentName, attachment);
    skeleton.SetSkin(equipsSkin);
    figure->RefreshSkeleton();
}

void FaceChange::OptimizeSkin() {
    engine::SkeletonComponentBase* figure = Figure();
    if (!figure) return;
    engine::Skeleton& skeleton = *figure->skeleton();
    if (!collectedSkin) collectedSkin = std::make_shared<engine::Skin>("Collected skin");
    // The same object serves each call, so it is emptied first to keep attachments from an earlier
    // merge out.
    collectedSkin->Clear();
    collectedSkin->AddAttachments(*skeleton.data().defaultSkin());
    if (equipsSkin)
        collectedSkin->AddAttachments(*equipsSkin);  // nothing equipped yet: the default skin alone

    // Drops this component's references to the previous material and atlas before repacking
    // supplies new ones.
    runtimeMaterial.reset();
    runtimeAtlas.reset();
    engine::RepackSettings settings;
    settings.maxAtlasSize = 1024;
    settings.padding = 2;
    settings.textureFormat = "RGBA32";
    settings.mipmaps = false;
    auto repacked = collectedSkin->GetRepackedSkin("Repacked skin", skeleton.data().material(),
                                                   runtimeMaterial, runtimeAtlas, settings);
    collectedSkin->Clear();
    skeleton.SetSkin(repacked);
    figure->RefreshSkeleton();
}
