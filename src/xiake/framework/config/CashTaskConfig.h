#pragma once
// One level-up cash-out task (rows 3 and up of the level-up cash-out page).
// Sheet 配置_CashTaskConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>

#include "engine/Csv.h"

class CashTaskConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置_CashTaskConfig_Sheet";
    static std::span<const engine::CsvField<CashTaskConfig>> Fields();

    // task id
    int Id() const { return Id_; }
    // player level needed
    int levels() const { return levels_; }
    // 0 shows the red-envelope mark, other values the plain mark
    int type() const { return type_; }
    // amount, yuan
    float reward() const { return reward_; }

    bool operator==(const CashTaskConfig&) const = default;

  private:
    int Id_ = 0;
    int levels_ = 0;
    int type_ = 0;
    float reward_ = 0;
};

inline std::span<const engine::CsvField<CashTaskConfig>> CashTaskConfig::Fields() {
    static const engine::CsvField<CashTaskConfig> fields[] = {
        {"Id", &CashTaskConfig::Id_},
        {"levels", &CashTaskConfig::levels_},
        {"type", &CashTaskConfig::type_},
        {"reward", &CashTaskConfig::reward_},
    };
    return fields;
}
