#pragma once
// One reward step of one cash-out tier: the percent ranges paid while the tier's progress is at or above
// progressAlue. Sheet 配置表_HbFillConfig_Sheet; the key is the first field. Fields are filled by the loader
// and never change.
#include <span>
#include <string_view>

#include "engine/Csv.h"

class HbFillConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_HbFillConfig_Sheet";
    static std::span<const engine::CsvField<HbFillConfig>> Fields();

    // row id
    int id() const { return id_; }
    // the tier id (CashTypeConfig.linesId)
    int linesId() const { return linesId_; }
    // step number within the tier, 1 to L
    int levels() const { return levels_; }
    // the step applies once the tier's progress has reached this percent
    float progressAlue() const { return progressAlue_; }
    // percent range of most rewards (battle results, sign-in, online, turntable, tasks, offers, ...)
    float min_a() const { return min_a_; }
    float max_a() const { return max_a_; }
    // percent range paid for a merge and for a killed enemy
    float min_b() const { return min_b_; }
    float max_b() const { return max_b_; }
    // percent range of a board red-envelope box
    float min_c() const { return min_c_; }
    float max_c() const { return max_c_; }
    // not read
    float min_d() const { return min_d_; }
    // not read
    float max_d() const { return max_d_; }

    bool operator==(const HbFillConfig&) const = default;

  private:
    int id_ = 0;
    int linesId_ = 0;
    int levels_ = 0;
    float progressAlue_ = 0;
    float min_a_ = 0;
    float max_a_ = 0;
    float min_b_ = 0;
    float max_b_ = 0;
    float min_c_ = 0;
    float max_c_ = 0;
    float min_d_ = 0;
    float max_d_ = 0;
};

inline std::span<const engine::CsvField<HbFillConfig>> HbFillConfig::Fields() {
    static const engine::CsvField<HbFillConfig> fields[] = {
        {"id", &HbFillConfig::id_},         {"linesId", &HbFillConfig::linesId_},
        {"levels", &HbFillConfig::levels_}, {"progressAlue", &HbFillConfig::progressAlue_},
        {"min_a", &HbFillConfig::min_a_},   {"max_a", &HbFillConfig::max_a_},
        {"min_b", &HbFillConfig::min_b_},   {"max_b", &HbFillConfig::max_b_},
        {"min_c", &HbFillConfig::min_c_},   {"max_c", &HbFillConfig::max_c_},
        {"min_d", &HbFillConfig::min_d_},   {"max_d", &HbFillConfig::max_d_},
    };
    return fields;
}
