#pragma once
// Face swapping on a skeletal figure (world or UI): equipped attachments go into a skin "Equips" built on
// first use from the template skin, and Done-time optimisation merges the default skin with "Equips" into
// one repacked skin ("Repacked skin"; see engine/skeleton/Skin.h for what repacking records here).
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/skeleton/SkeletonComponentBase.h"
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

  private:
    // The figure, when it has a skeleton; null (logged) otherwise.
    engine::SkeletonComponentBase* Figure();
};
