/*
 * Drives the skeleton and face of a fighter figure in the UI. ChangeSkin comes first: it sets the
 * skeleton data and source material that Equip later passes to FaceChange. Faces are then loaded
 * into curFaceAsset and equipped on top, and Done closes a series of swaps by optimizing the skin.
 */
#include "xiake/board/UiXianPlayer.h"

#include <algorithm>

#include "engine/Log.h"
#include "xiake/battle/MyFace.h"
#include "xiake/board/FaceAsset.h"
#include "xiake/board/FaceChange.h"
#include "xiake/framework/config/ArmsConfig.h"

void UiXianPlayer::ChangeSkin(const ArmsConfig& config) {
    const std::string path = "Animator/" + config.XSIconAsset();
    auto data = engine::SkeletonData::Load(path);
    if (!data) engine::Log::Warning("找不到骨骼数据: " + path);
    // Kept with the figure so that a face swap looks up slots in the data actually shown.
    skeletonDataAsset = data;
    engine::SkeletonGraphic* item = UiItem.Get();
    if (!item) {
        engine::Log::Warning("形象没有骨骼组件: " + name());
        return;
    }
    // Data and skin name are set before Initialize, which rebuilds the figure from them. Without
    // data the figure is not valid, so the state is left alone.
    item->skeletonDataAsset = data;
    item->initialSkinName = "default";
    item->Initialize(true);
    if (item->valid()) item->state()->SetAnimation(0, "Stand", true);
    sourceMaterial = item->material;
}

void UiXianPlayer::ChangeAction(const std::string& sex, PlayerActType p) {
    // The enums here and in MyFace are converted by number, so their values must stay in step.
    // Run, for example, gives index 1, which is face2.
    const auto species = static_cast<MyFace::FaceSpecies>(GetFaceAsset(p));
    const std::string path = "Animator/data/" + sex + MyFace::SpeciesName(species);
    curFaceAsset = FaceAsset::Load(path);
    if (!curFaceAsset) engine::Log::Warning("找不到脸部资源: " + path);
    engine::SkeletonGraphic* item = UiItem.Get();
    if (!item || !item->valid()) return;
    item->state()->SetAnimation(0, MyFace::ActName(static_cast<MyFace::PlayerActType>(p)), true);
}

void UiXianPlayer::ChangeFace(const std::string& sex, FaceSpecies type) {
    // A failed load leaves curFaceAsset null and skips Equip.
    curFaceAsset = FaceAsset::LoadFace(sex, MyFace::SpeciesName(static_cast<MyFace::FaceSpecies>(type)));
    if (curFaceAsset) Equip(curFaceAsset);
}

void UiXianPlayer::Equip(const std::shared_ptr<const FaceAsset>& asset) {
    FaceChange::EquipFace(facepables, asset, skeletonDataAsset, target.Get(), cachedAttachments,
                          sourceMaterial, applyPMA, name());
}

void UiXianPlayer::Done() {
    if (target) target->OptimizeSkin();
}

int UiXianPlayer::GetFaceAsset(PlayerActType p) const {
    return MyFace::FaceIndex(static_cast<MyFace::PlayerActType>(p));
}
