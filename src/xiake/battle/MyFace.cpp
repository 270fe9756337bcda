/*
 * Drives one figure's skeleton: loading data, playing acts, mirroring and equipping faces.
 * Everything that touches the animation goes through Ani, and acts and facing are skipped while
 * the skeleton is missing or not valid. ShowSkeleton also stores the data and material that Equip
 * passes on, so a skeleton has to be shown before faces are equipped.
 */
#include "xiake/battle/MyFace.h"

#include <algorithm>

#include "engine/Log.h"
#include "xiake/board/FaceAsset.h"
#include "xiake/board/FaceChange.h"
#include "xiake/framework/config/ArmsConfig.h"

namespace {
void HideAura(engine::ParticleSystem* aura) {
    if (!aura) return;
    aura->Stop();
    aura->gameObject()->SetActive(false);
}

void ShowAura(engine::ParticleSystem* aura) {
    if (!aura) return;
    aura->gameObject()->SetActive(true);
    aura->Play();
}
}  // namespace

const char* MyFace::ActName(PlayerActType p) {
    switch (p) {
        case PlayerActType::Attack:
            return "Attack";
        case PlayerActType::Die:
            return "Die";
        case PlayerActType::Run:
            return "Run";
        case PlayerActType::Stand:
            return "Stand";
    }
    // Reached only by a value outside the enum, which then falls back to the standing act.
    return "Stand";
}

const char* MyFace::SpeciesName(FaceSpecies s) {
    switch (s) {
        case FaceSpecies::face1:
            return "face1";
        case FaceSpecies::face2:
            return "face2";
        case FaceSpecies::face3:
            return "face3";
        case FaceSpecies::face4:
            return "face4";
    }
    return "face1";
}

// A renderer that is already set is kept; otherwise the skeleton's own is used.
void MyFace::Awake() {
    if (!myRender)
        if (auto* ani = Ani()) myRender = ani;
}

// Looked up on first need and then kept; as long as nothing is found, each call tries again.
engine::SkeletonAnimation* MyFace::Ani() {
    if (!curAni && target) curAni = target->gameObject()->GetComponent<engine::SkeletonAnimation>();
    return curAni.Get();
}

void MyFace::ShowSkeleton(const std::string& config) {
    const std::string path = "Animator/" + config;
    auto data = engine::SkeletonData::Load(path);
    if (!data) engine::Log::Warning("找不到骨骼数据: " + path);
    skeletonDataAsset = data;
    engine::SkeletonAnimation* ani = Ani();
    if (!ani) {
        engine::Log::Warning("形象没有骨骼动画组件: " + name());
        return;
    }
    if (!myRender) myRender = ani;
    // Data and skin name are set before Initialize, which builds the skeleton from them. Data that
    // failed to load is assigned too, so the figure does not go on showing its previous skeleton.
    ani->skeletonDataAsset = data;
    ani->initialSkinName = "default";
    ani->Initialize(true);
    if (ani->valid()) ani->state()->SetAnimation(0, "Stand", true);
    sourceMaterial = ani->material;
}

void MyFace::ChangeSkin(const std::string& config, const std::string& type) {
    // Both auras go off first, so a figure that changes from "Car" to another type does not keep
    // the sword aura.
    HideAura(jian.Get());
    HideAura(lei.Get());
    ShowSkeleton(config);
    ShowAura(type == "Car" ? jian.Get() : lei.Get());
}

void MyFace::ChangeSkin(const ArmsConfig& config) {
    ShowSkeleton(config.XSIconAsset());
}

void MyFace::ChangeAction(const std::string& /*sex*/, PlayerActType p) {
    engine::SkeletonAnimation* ani = Ani();
    if (!ani || !ani->valid()) return;
    engine::AnimationState& state = *ani->state();
    switch (p) {
        case PlayerActType::Die:
            // Death plays once on its own track 2, and the tracks below are not cleared.
            state.SetAnimation(2, "Die", false);
            break;
        case PlayerActType::Run:
        case PlayerActType::Stand:
            if (showLog) engine::Log::Info("走");
            state.SetAnimation(0, ActName(p), true);
            break;
        case PlayerActType::Attack:
            if (showLog) engine::Log::Info("攻击");
            // Clearing drops the looping Stand or Run on track 0 and any Die on track 2. The
            // attack plays once, so a loop returns only when Stand or Run is requested again.
            state.ClearTracks();
            state.SetAnimation(1, "Attack", false);
            break;
    }
}

void MyFace::ChangeLook(bool isRight) {
    engine::SkeletonAnimation* ani = Ani();
    if (!ani || !ani->valid()) return;
    ani->skeleton()->scaleX = isRight ? 1.f : -1.f;
}

void MyFace::ChangeFace(const std::string& sex, FaceSpecies type) {
    // A failed load leaves curFaceAsset null, and no new face is equipped.
    curFaceAsset = FaceAsset::LoadFace(sex, SpeciesName(type));
    if (curFaceAsset) Equip(curFaceAsset);
}

void MyFace::Equip(const std::shared_ptr<const FaceAsset>& asset) {
    FaceChange::EquipFace(facepables, asset, skeletonDataAsset, target.Get(), cachedAttachments,
                          sourceMaterial, applyPMA, name());
}

void MyFace::Done() {
    if (target) target->OptimizeSkin();
}

// The order differs from the enum's: Attack is 0 there but 2 here, so a plain cast would give the
// wrong index.
int MyFace::FaceIndex(PlayerActType p) {
    switch (p) {
        case PlayerActType::Stand:
            return 0;
        case PlayerActType::Run:
            return 1;
        case PlayerActType::Attack:
            return 2;
        case PlayerActType::Die:
            return 3;
    }
    return 0;
}
