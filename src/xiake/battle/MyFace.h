#pragma once
// The skeletal look of a figure in the battle world (fighter and enemy units, the card's test figure): shows
// a fighter's skeleton data on the target's SkeletonAnimation, plays its actions, turns it left or right,
// shows the sword or thunder aura, and swaps face pictures into the skeleton's face slot.
//
// A skeleton data name without data leaves the figure without a skeleton (logged); actions and facing then
// do nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/skeleton/IHasSkeletonDataAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "engine/ui/Material.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Renderer.h"

class ArmsConfig;
class FaceAsset;
class FaceChange;

class MyFace : public engine::Component, public engine::IHasSkeletonDataAsset {
  public:
    enum class FaceType { Man = 0, Women = 1 };
    enum class FaceSpecies { face1 = 0, face2 = 1, face3 = 2, face4 = 3 };
    // The skeleton's animations are named after these acts.
    enum class PlayerActType { Attack = 0, Die = 1, Run = 2, Stand = 3 };

    // Where a face of one type goes: the slot, and the skin and attachment whose copy takes the picture.
    struct FaceHook {
        FaceType type = FaceType::Man;
        std::string slot;
        std::string templateSkin;
        std::string templateAttachment;
    };

    std::shared_ptr<const engine::SkeletonData> skeletonDataAsset;  // the data shown
    std::shared_ptr<engine::Material> sourceMaterial;               // the figure's material
    bool applyPMA = true;  // premultiplied alpha when cloning attachments
    std::vector<FaceHook> facepables;
    engine::Handle<FaceChange> target;  // on the skeleton object
    std::map<std::shared_ptr<const FaceAsset>, engine::Attachment> cachedAttachments;
    engine::Handle<engine::Renderer> myRender;    // the units set its sorting layer; unset: the skeleton's
    engine::Handle<engine::ParticleSystem> jian;  // sword aura
    engine::Handle<engine::ParticleSystem> lei;   // thunder aura
    std::shared_ptr<const FaceAsset> curFaceAsset;
    std::string man = "man_";
    std::string women = "women_";
    engine::Handle<engine::SkeletonAnimation> curAni;  // unset: the one on target's object
    bool showLog = false;

    void Awake() override;

    // Shows skeleton data "Animator/" + config with the aura of `type` ("Car": sword, else thunder).
    void ChangeSkin(const std::string& config, const std::string& type);
    // Shows the row's skeleton, without aura.
    void ChangeSkin(const ArmsConfig& config);
    // Plays an act (`sex` is not used).
    void ChangeAction(const std::string& sex, PlayerActType p);
    void ChangeLook(bool isRight);
    // Equips the face asset "Animator/data/" + sex + the species name ("man_" with face2: man_face2).
    void ChangeFace(const std::string& sex, FaceSpecies type);
    void Equip(const std::shared_ptr<const FaceAsset>& asset);
    // Merges the equipped faces into one repacked skin.
    void Done();
    // The face index for an act: Stand 0, Run 1, Attack 2, Die 3.
    int GetFaceAsset(PlayerActType p) const { return FaceIndex(p); }
    // The face index for an action: Stand 0, Run 1, Attack 2, Die 3.
    static int FaceIndex(PlayerActType p);

    std::shared_ptr<const engine::SkeletonData> GetSkeletonDataAsset() const override {
        return skeletonDataAsset;
    }

    static const char* ActName(PlayerActType p);
    static const char* SpeciesName(FaceSpecies s);

  private:
    engine::SkeletonAnimation* Ani();
    void ShowSkeleton(const std::string& config);
};
