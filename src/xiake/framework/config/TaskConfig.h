#pragma once
// One task; ids run 1, 2, 3 ... in sheet order (ids below 8 are daily tasks, the others achievements).
// Sheet 配置表_TaskConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Csv.h"

class TaskConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_TaskConfig_Sheet";
    static std::span<const engine::CsvField<TaskConfig>> Fields();

    // task id
    int TaskID() const { return TaskID_; }
    // task text, a format with one placeholder {0} for the aim
    const std::string& AimText() const { return AimText_; }
    // the aim of a daily task
    int Var1() const { return Var1_; }
    // the aims of an achievement, one per rung
    const std::vector<int>& AchieveNum() const { return AchieveNum_; }

    bool operator==(const TaskConfig&) const = default;

  private:
    int TaskID_ = 0;
    std::string AimText_;
    int Var1_ = 0;
    std::vector<int> AchieveNum_;
};

inline std::span<const engine::CsvField<TaskConfig>> TaskConfig::Fields() {
    static const engine::CsvField<TaskConfig> fields[] = {
        {"TaskID", &TaskConfig::TaskID_},
        {"AimText", &TaskConfig::AimText_},
        {"Var1", &TaskConfig::Var1_},
        {"AchieveNum", &TaskConfig::AchieveNum_},
    };
    return fields;
}
