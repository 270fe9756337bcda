#pragma once
// One player experience level.
// Sheet 配置_PlayerLevelsConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>

#include "engine/Csv.h"

class PlayerLevelsConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置_PlayerLevelsConfig_Sheet";
    static std::span<const engine::CsvField<PlayerLevelsConfig>> Fields();

    // level
    int level() const { return level_; }
    // experience needed for the next level
    float maxExp() const { return maxExp_; }
    // experience gained per level passed
    int gainExp() const { return gainExp_; }

    bool operator==(const PlayerLevelsConfig&) const = default;

  private:
    int level_ = 0;
    float maxExp_ = 0;
    int gainExp_ = 0;
};

inline std::span<const engine::CsvField<PlayerLevelsConfig>> PlayerLevelsConfig::Fields() {
    static const engine::CsvField<PlayerLevelsConfig> fields[] = {
        {"level", &PlayerLevelsConfig::level_},
        {"maxExp", &PlayerLevelsConfig::maxExp_},
        {"gainExp", &PlayerLevelsConfig::gainExp_},
    };
    return fields;
}
