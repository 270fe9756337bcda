#pragma once
// One cash-out tier; tiers are keyed 1 to N and filled in that order.
// Sheet 配置表_CashTypeConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string>
#include <string_view>

#include "engine/Csv.h"

class CashTypeConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_CashTypeConfig_Sheet";
    static std::span<const engine::CsvField<CashTypeConfig>> Fields();

    // tier id, 1 to N
    int linesId() const { return linesId_; }
    // amount of the tier, yuan
    float lines() const { return lines_; }
    // player level that unlocks the tier, as a whole number
    const std::string& conditions() const { return conditions_; }
    // 1: the tier record starts unlocked
    int isUnlock() const { return isUnlock_; }
    // unlock text shown on the tier row
    const std::string& describe_b() const { return describe_b_; }
    // 1 or 0: which of the two progress reports carries the tier
    int isTrue() const { return isTrue_; }

    bool operator==(const CashTypeConfig&) const = default;

  private:
    int linesId_ = 0;
    float lines_ = 0;
    std::string conditions_;
    int isUnlock_ = 0;
    std::string describe_b_;
    int isTrue_ = 0;
};

inline std::span<const engine::CsvField<CashTypeConfig>> CashTypeConfig::Fields() {
    static const engine::CsvField<CashTypeConfig> fields[] = {
        {"linesId", &CashTypeConfig::linesId_},       {"lines", &CashTypeConfig::lines_},
        {"conditions", &CashTypeConfig::conditions_}, {"isUnlock", &CashTypeConfig::isUnlock_},
        {"describe_b", &CashTypeConfig::describe_b_}, {"isTrue", &CashTypeConfig::isTrue_},
    };
    return fields;
}
