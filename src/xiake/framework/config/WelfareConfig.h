#pragma once
// One day of the newcomer welfare (ids 1 to 6); each task is a [target, gain] pair.
// Sheet 配置_WelfareConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>
#include <vector>

#include "engine/Csv.h"

class WelfareConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置_WelfareConfig_Sheet";
    static std::span<const engine::CsvField<WelfareConfig>> Fields();

    // newcomer day
    int Id() const { return Id_; }
    // levels cleared
    const std::vector<int>& levelTask() const { return levelTask_; }
    // videos watched
    const std::vector<int>& videoTask() const { return videoTask_; }
    // turntable spins
    const std::vector<int>& propTask() const { return propTask_; }
    // red-envelope coins earned
    const std::vector<int>& cashTask() const { return cashTask_; }

    bool operator==(const WelfareConfig&) const = default;

  private:
    int Id_ = 0;
    std::vector<int> levelTask_;
    std::vector<int> videoTask_;
    std::vector<int> propTask_;
    std::vector<int> cashTask_;
};

inline std::span<const engine::CsvField<WelfareConfig>> WelfareConfig::Fields() {
    static const engine::CsvField<WelfareConfig> fields[] = {
        {"Id", &WelfareConfig::Id_},
        {"levelTask", &WelfareConfig::levelTask_},
        {"videoTask", &WelfareConfig::videoTask_},
        {"propTask", &WelfareConfig::propTask_},
        {"cashTask", &WelfareConfig::cashTask_},
    };
    return fields;
}
