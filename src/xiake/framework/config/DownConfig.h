#pragma once
// One step of the ad coefficient; steps are read in sheet order.
// Sheet 配置表_DownConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>

#include "engine/Csv.h"

class DownConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_DownConfig_Sheet";
    static std::span<const engine::CsvField<DownConfig>> Fields();

    // row id
    int id() const { return id_; }
    // not read
    int minAd() const { return minAd_; }
    // the step holds while the videos watched today are below this; -1: no upper bound
    int maxAd() const { return maxAd_; }
    // the coefficient of the step
    float xishu() const { return xishu_; }

    bool operator==(const DownConfig&) const = default;

  private:
    int id_ = 0;
    int minAd_ = 0;
    int maxAd_ = 0;
    float xishu_ = 0;
};

inline std::span<const engine::CsvField<DownConfig>> DownConfig::Fields() {
    static const engine::CsvField<DownConfig> fields[] = {
        {"id", &DownConfig::id_},
        {"minAd", &DownConfig::minAd_},
        {"maxAd", &DownConfig::maxAd_},
        {"xishu", &DownConfig::xishu_},
    };
    return fields;
}
