#pragma once
// One fighter of one kind at one level: the board and squad fighters and the battle enemies.
// Sheet 配置表_ArmsConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Csv.h"

class ArmsConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_ArmsConfig_Sheet";
    static std::span<const engine::CsvField<ArmsConfig>> Fields();

    // row id; the recruit bar compares it before re-skinning its figure
    int ID() const { return ID_; }
    // fighter level, from 1, contiguous within a kind
    int Level() const { return Level_; }
    // fighter kind: RoleType 1 Car, 2 Tank, 3 Air
    int Type() const { return Type_; }
    // recruit stock cap of a bar whose kind has reached this level
    int MaxNum() const { return MaxNum_; }
    // levels the recruit bar offers in turn at this maximum level
    const std::vector<int>& SummonLevel() const { return SummonLevel_; }
    // recruit refill period, seconds
    float RestoreTime() const { return RestoreTime_; }
    // recruits granted by the offer when a merge first reaches this level; 0: no offer
    int Unlock() const { return Unlock_; }
    // level of the fighter shown in that offer
    int GetNum() const { return GetNum_; }
    // gift fighter boxes placed when a merge reaches this level as the new maximum
    int KjNum() const { return KjNum_; }
    // maximum health in battle
    float Bloom() const { return Bloom_; }
    // damage per hit
    float Attack() const { return Attack_; }
    // factor on the attack speed
    float Speed() const { return Speed_; }
    // factor on the bullet speed
    float BulletMoveSpeed() const { return BulletMoveSpeed_; }
    // movement speed
    float Move() const { return Move_; }
    // attack range
    float Distance() const { return Distance_; }
    // icon sprite name
    const std::string& IconName() const { return IconName_; }
    // effect played when the unit attacks
    const std::string& AttackEffectName() const { return AttackEffectName_; }
    // effect played when the unit is hit
    const std::string& HurmEffectName() const { return HurmEffectName_; }
    // bullet effect
    const std::string& BulletEffectName() const { return BulletEffectName_; }
    // not read
    const std::string& SynIconName() const { return SynIconName_; }
    // not read
    const std::string& XSIconMat() const { return XSIconMat_; }
    // skeleton data name, loaded under "Animator/"
    const std::string& XSIconAsset() const { return XSIconAsset_; }

    bool operator==(const ArmsConfig&) const = default;

  private:
    int ID_ = 0;
    int Level_ = 0;
    int Type_ = 0;
    int MaxNum_ = 0;
    std::vector<int> SummonLevel_;
    float RestoreTime_ = 0;
    int Unlock_ = 0;
    int GetNum_ = 0;
    int KjNum_ = 0;
    float Bloom_ = 0;
    float Attack_ = 0;
    float Speed_ = 0;
    float BulletMoveSpeed_ = 0;
    float Move_ = 0;
    float Distance_ = 0;
    std::string IconName_;
    std::string AttackEffectName_;
    std::string HurmEffectName_;
    std::string BulletEffectName_;
    std::string SynIconName_;
    std::string XSIconMat_;
    std::string XSIconAsset_;
};

inline std::span<const engine::CsvField<ArmsConfig>> ArmsConfig::Fields() {
    static const engine::CsvField<ArmsConfig> fields[] = {
        {"ID", &ArmsConfig::ID_},
        {"Level", &ArmsConfig::Level_},
        {"Type", &ArmsConfig::Type_},
        {"MaxNum", &ArmsConfig::MaxNum_},
        {"SummonLevel", &ArmsConfig::SummonLevel_},
        {"RestoreTime", &ArmsConfig::RestoreTime_},
        {"Unlock", &ArmsConfig::Unlock_},
        {"GetNum", &ArmsConfig::GetNum_},
        {"KjNum", &ArmsConfig::KjNum_},
        {"Bloom", &ArmsConfig::Bloom_},
        {"Attack", &ArmsConfig::Attack_},
        {"Speed", &ArmsConfig::Speed_},
        {"BulletMoveSpeed", &ArmsConfig::BulletMoveSpeed_},
        {"Move", &ArmsConfig::Move_},
        {"Distance", &ArmsConfig::Distance_},
        {"IconName", &ArmsConfig::IconName_},
        {"AttackEffectName", &ArmsConfig::AttackEffectName_},
        {"HurmEffectName", &ArmsConfig::HurmEffectName_},
        {"BulletEffectName", &ArmsConfig::BulletEffectName_},
        {"SynIconName", &ArmsConfig::SynIconName_},
        {"XSIconMat", &ArmsConfig::XSIconMat_},
        {"XSIconAsset", &ArmsConfig::XSIconAsset_},
    };
    return fields;
}
