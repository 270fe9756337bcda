#pragma once
// Loaded with the other sheets; nothing reads it.
// Sheet 配置_TurntableConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>

#include "engine/Csv.h"

class TurntableConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置_TurntableConfig_Sheet";
    static std::span<const engine::CsvField<TurntableConfig>> Fields();

    // not read
    int Id() const { return Id_; }
    // not read
    int Type() const { return Type_; }
    // not read
    int IsCountDown() const { return IsCountDown_; }
    // not read
    float CountDown() const { return CountDown_; }

    bool operator==(const TurntableConfig&) const = default;

  private:
    int Id_ = 0;
    int Type_ = 0;
    int IsCountDown_ = 0;
    float CountDown_ = 0;
};

inline std::span<const engine::CsvField<TurntableConfig>> TurntableConfig::Fields() {
    static const engine::CsvField<TurntableConfig> fields[] = {
        {"Id", &TurntableConfig::Id_},
        {"Type", &TurntableConfig::Type_},
        {"IsCountDown", &TurntableConfig::IsCountDown_},
        {"CountDown", &TurntableConfig::CountDown_},
    };
    return fields;
}
