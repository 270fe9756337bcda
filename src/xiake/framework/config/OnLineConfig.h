#pragma once
// One online-time reward of the day (ids 1 to 5, rising durations).
// Sheet 配置_OnLineConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>

#include "engine/Csv.h"

class OnLineConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置_OnLineConfig_Sheet";
    static std::span<const engine::CsvField<OnLineConfig>> Fields();

    // reward id
    int Id() const { return Id_; }
    // seconds online today needed
    int duration() const { return duration_; }
    // reward without a video, percent
    int reward() const { return reward_; }
    // reward with a video, percent
    int videoReward() const { return videoReward_; }

    bool operator==(const OnLineConfig&) const = default;

  private:
    int Id_ = 0;
    int duration_ = 0;
    int reward_ = 0;
    int videoReward_ = 0;
};

inline std::span<const engine::CsvField<OnLineConfig>> OnLineConfig::Fields() {
    static const engine::CsvField<OnLineConfig> fields[] = {
        {"Id", &OnLineConfig::Id_},
        {"duration", &OnLineConfig::duration_},
        {"reward", &OnLineConfig::reward_},
        {"videoReward", &OnLineConfig::videoReward_},
    };
    return fields;
}
