#pragma once
// One daily dividend task, looked up by its type (1 to 5).
// Sheet 配置_DayTaskConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>

#include "engine/Csv.h"

class DayTaskConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置_DayTaskConfig_Sheet";
    static std::span<const engine::CsvField<DayTaskConfig>> Fields();

    // row id
    int Id() const { return Id_; }
    // task kind
    int type() const { return type_; }
    // reward without a video
    int reward() const { return reward_; }
    // reward with a video
    int videoReward() const { return videoReward_; }

    bool operator==(const DayTaskConfig&) const = default;

  private:
    int Id_ = 0;
    int type_ = 0;
    int reward_ = 0;
    int videoReward_ = 0;
};

inline std::span<const engine::CsvField<DayTaskConfig>> DayTaskConfig::Fields() {
    static const engine::CsvField<DayTaskConfig> fields[] = {
        {"Id", &DayTaskConfig::Id_},
        {"type", &DayTaskConfig::type_},
        {"reward", &DayTaskConfig::reward_},
        {"videoReward", &DayTaskConfig::videoReward_},
    };
    return fields;
}
