#pragma once
// One preset battle level of the asset "LevelDataAssest/LevelData". When the battle level has a preset, the
// preset's enemies, factors and health lock replace those of its LevelConfig row.
#include <span>
#include <vector>

#include "engine/Csv.h"

class InsideData {
  public:
    // The battle level (Play.FightLevel) it describes; -1 in a new record.
    int levelID = -1;
    // Enemies of the first kind: carNum[i] enemies of level carLevel[i]; carLevel's length is the group
    // count.
    std::vector<int> carNum;
    std::vector<int> carLevel;
    // The same for the second kind.
    std::vector<int> tankNum;
    std::vector<int> tankLevel;
    // The same for the third kind.
    std::vector<int> airNum;
    std::vector<int> airLevel;
    // Enemy attack factor per kind, indexed 0, 1, 2.
    std::vector<float> attackOffset;
    // Enemy health factor per kind, indexed 0, 1, 2.
    std::vector<float> bloodOffset;
    // Squad-health share below which the squad's health is locked.
    float lockBlood = 0;

    bool operator==(const InsideData&) const = default;

    // The fields by name, for reading the asset and for dumps.
    static std::span<const engine::CsvField<InsideData>> Fields();
};

inline std::span<const engine::CsvField<InsideData>> InsideData::Fields() {
    static const engine::CsvField<InsideData> fields[] = {
        {"levelID", &InsideData::levelID},         {"carNum", &InsideData::carNum},
        {"carLevel", &InsideData::carLevel},       {"tankNum", &InsideData::tankNum},
        {"tankLevel", &InsideData::tankLevel},     {"airNum", &InsideData::airNum},
        {"airLevel", &InsideData::airLevel},       {"attackOffset", &InsideData::attackOffset},
        {"bloodOffset", &InsideData::bloodOffset}, {"lockBlood", &InsideData::lockBlood},
    };
    return fields;
}
