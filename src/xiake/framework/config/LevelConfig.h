#pragma once
// One battle level: the squad it asks for and the enemy formation.
// Sheet 配置表_LevelConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>
#include <vector>

#include "engine/Csv.h"

class LevelConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_LevelConfig_Sheet";
    static std::span<const engine::CsvField<LevelConfig>> Fields();

    // battle level, from 1, contiguous
    int Level() const { return Level_; }
    // fighters the squad must hold to start the level
    int EnemyNum() const { return EnemyNum_; }
    // enemies of the first kind: entry i of CarNum enemies of level CarLevel[i]
    const std::vector<int>& CarNum() const { return CarNum_; }
    const std::vector<int>& CarLevel() const { return CarLevel_; }
    // the same for the second kind
    const std::vector<int>& TankNum() const { return TankNum_; }
    const std::vector<int>& TankLevel() const { return TankLevel_; }
    // the same for the third kind
    const std::vector<int>& AirNum() const { return AirNum_; }
    const std::vector<int>& AirLevel() const { return AirLevel_; }
    // enemy attack factor per kind (3 entries)
    const std::vector<float>& Attack() const { return Attack_; }
    // enemy health factor per kind (3 entries)
    const std::vector<float>& Blood() const { return Blood_; }
    // squad-health share below which the squad's health is locked
    float PercentageBloodBolume() const { return PercentageBloodBolume_; }
    // not used
    const std::vector<int>& GradeRange() const { return GradeRange_; }

    bool operator==(const LevelConfig&) const = default;

  private:
    int Level_ = 0;
    int EnemyNum_ = 0;
    std::vector<int> CarNum_;
    std::vector<int> CarLevel_;
    std::vector<int> TankNum_;
    std::vector<int> TankLevel_;
    std::vector<int> AirNum_;
    std::vector<int> AirLevel_;
    std::vector<float> Attack_;
    std::vector<float> Blood_;
    float PercentageBloodBolume_ = 0;
    std::vector<int> GradeRange_;
};

inline std::span<const engine::CsvField<LevelConfig>> LevelConfig::Fields() {
    static const engine::CsvField<LevelConfig> fields[] = {
        {"Level", &LevelConfig::Level_},
        {"EnemyNum", &LevelConfig::EnemyNum_},
        {"CarNum", &LevelConfig::CarNum_},
        {"CarLevel", &LevelConfig::CarLevel_},
        {"TankNum", &LevelConfig::TankNum_},
        {"TankLevel", &LevelConfig::TankLevel_},
        {"AirNum", &LevelConfig::AirNum_},
        {"AirLevel", &LevelConfig::AirLevel_},
        {"Attack", &LevelConfig::Attack_},
        {"Blood", &LevelConfig::Blood_},
        {"PercentageBloodBolume", &LevelConfig::PercentageBloodBolume_},
        {"GradeRange", &LevelConfig::GradeRange_},
    };
    return fields;
}
