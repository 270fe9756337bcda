#pragma once
// One day of the limited-time event; days run 1, 2, ... in sheet order.
// Sheet 配置表_LimitConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string>
#include <string_view>

#include "engine/Csv.h"

class LimitConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_LimitConfig_Sheet";
    static std::span<const engine::CsvField<LimitConfig>> Fields();

    // event day
    int day() const { return day_; }
    // cash of that day, yuan
    float hbRew() const { return hbRew_; }
    // the day's reward text
    const std::string& hbTip() const { return hbTip_; }
    // text after signing up
    const std::string& baoTip() const { return baoTip_; }
    // text before signing up and when the reward is ready
    const std::string& preTip() const { return preTip_; }

    bool operator==(const LimitConfig&) const = default;

  private:
    int day_ = 0;
    float hbRew_ = 0;
    std::string hbTip_;
    std::string baoTip_;
    std::string preTip_;
};

inline std::span<const engine::CsvField<LimitConfig>> LimitConfig::Fields() {
    static const engine::CsvField<LimitConfig> fields[] = {
        {"day", &LimitConfig::day_},       {"hbRew", &LimitConfig::hbRew_},   {"hbTip", &LimitConfig::hbTip_},
        {"baoTip", &LimitConfig::baoTip_}, {"preTip", &LimitConfig::preTip_},
    };
    return fields;
}
