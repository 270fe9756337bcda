#pragma once
// One named global value.
// Sheet 配置表_GlobalConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Csv.h"

class GlobalConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_GlobalConfig_Sheet";
    static std::span<const engine::CsvField<GlobalConfig>> Fields();

    // the value's name
    const std::string& ID() const { return ID_; }
    // not read
    const std::string& StringVal() const { return StringVal_; }
    // the numbers; most names use the first entry, some two or three
    const std::vector<float>& FloatVal() const { return FloatVal_; }

    bool operator==(const GlobalConfig&) const = default;

  private:
    std::string ID_;
    std::string StringVal_;
    std::vector<float> FloatVal_;
};

inline std::span<const engine::CsvField<GlobalConfig>> GlobalConfig::Fields() {
    static const engine::CsvField<GlobalConfig> fields[] = {
        {"ID", &GlobalConfig::ID_},
        {"StringVal", &GlobalConfig::StringVal_},
        {"FloatVal", &GlobalConfig::FloatVal_},
    };
    return fields;
}
