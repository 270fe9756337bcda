#pragma once
// The skeletal look of a fighter inside the UI (board cards, recruit bars, offer dialogs, fly-ins): shows a
// fighter row's skeleton on the UiItem SkeletonGraphic with "Stand" looping, and offers the same face swap
// as MyFace. A row whose skeleton data is missing leaves the figure without a skeleton (logged).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/skeleton/IHasSkeletonDataAsset.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/Skin.h"
#include "engine/ui/Material.h"

class ArmsConfig;
class FaceAsset;
class FaceChange;

class UiXianPlayer : public engine::Component, public engine::IHasSkeletonDataAsset {
  public:
    enum class FaceType { Man = 0, Women = 1 };
    enum class FaceSpecies { face1 = 0, face2 = 1, face3 = 2, face4 = 3 };
    enum class PlayerActType { Attack = 0, Die = 1, Run = 2, Stand = 3 };

    struct FaceHook {
        FaceType type = FaceType::Man;
        std::string slot;
        std::string templateSkin;
        std::string templateAttachment;
    };

    std::shared_ptr<const engine::SkeletonData> skeletonDataAsset;  // the data shown
    std::shared_ptr<engine::Material> sourceMaterial;               // the figure's material
    bool applyPMA = true;
    std::vector<FaceHook> facepables;
    engine::Handle<FaceChange> target;
    std::map<std::shared_ptr<const FaceAsset>, engine::Attachment> cachedAttachments;
    std::shared_ptr<const FaceAsset> curFaceAsset;
    std::string men = "men_";
    std::string women = "women_";
    engine::Handle<engine::SkeletonGraphic> UiItem;

    // Shows the row's skeleton data ("Animator/" + XSIconAsset), skin "default", "Stand" looping on track 0.
    void ChangeSkin(const ArmsConfig& config);
    // Loads the act's face (GetFaceAsset) into curFaceAsset without equipping it, then plays the act looping
    // on track 0.
    void ChangeAction(const std::string& sex, PlayerActType p);
    void ChangeFace(const std::string& sex, FaceSpecies type);
    void Equip(const std::shared_ptr<const FaceAsset>& asset);
    void Done();
    // The face index for an act: Stand 0, Run 1, Attack 2, Die 3.
    int GetFaceAsset(PlayerActType p) const;

    std::shared_ptr<const engine::SkeletonData> GetSkeletonDataAsset() const override {
        return skeletonDataAsset;
    }
};
