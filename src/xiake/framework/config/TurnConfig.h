#pragma once
// One slot of the turntable (ids 1 to 8).
// Sheet 配置表_TurnConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>

#include "engine/Csv.h"

class TurnConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_TurnConfig_Sheet";
    static std::span<const engine::CsvField<TurnConfig>> Fields();

    // slot id
    int ID() const { return ID_; }
    // 0: fighter gift; 1: red-envelope progress prize; other: nothing
    int Type() const { return Type_; }
    // fighters of a gift, or the multiplier of the progress prize
    float Num() const { return Num_; }
    // size of the progress prize, 1 to 4, also the number in its icon name
    int RedType() const { return RedType_; }

    bool operator==(const TurnConfig&) const = default;

  private:
    int ID_ = 0;
    int Type_ = 0;
    float Num_ = 0;
    int RedType_ = 0;
};

inline std::span<const engine::CsvField<TurnConfig>> TurnConfig::Fields() {
    static const engine::CsvField<TurnConfig> fields[] = {
        {"ID", &TurnConfig::ID_},
        {"Type", &TurnConfig::Type_},
        {"Num", &TurnConfig::Num_},
        {"RedType", &TurnConfig::RedType_},
    };
    return fields;
}
