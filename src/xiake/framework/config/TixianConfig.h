#pragma once
// One cash-out row of the older pages: type 1 the level-up cash-out page, type 2 the coin cash-out list.
// Sheet 配置_TixianConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Csv.h"

class TixianConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置_TixianConfig_Sheet";
    static std::span<const engine::CsvField<TixianConfig>> Fields();

    // row id
    int Id() const { return Id_; }
    // 1 or 2, see above
    int type() const { return type_; }
    // condition kind per stage: 0 none, 1 sign-in streak, 2 levels passed, 3 player level
    const std::vector<int>& renType() const { return renType_; }
    // the number each stage's condition needs
    const std::vector<int>& renNum() const { return renNum_; }
    // amount, yuan
    float redNum() const { return redNum_; }
    // text shown when a row has no stage condition
    const std::string& firStr() const { return firStr_; }

    bool operator==(const TixianConfig&) const = default;

  private:
    int Id_ = 0;
    int type_ = 0;
    std::vector<int> renType_;
    std::vector<int> renNum_;
    float redNum_ = 0;
    std::string firStr_;
};

inline std::span<const engine::CsvField<TixianConfig>> TixianConfig::Fields() {
    static const engine::CsvField<TixianConfig> fields[] = {
        {"Id", &TixianConfig::Id_},           {"type", &TixianConfig::type_},
        {"renType", &TixianConfig::renType_}, {"renNum", &TixianConfig::renNum_},
        {"redNum", &TixianConfig::redNum_},   {"firStr", &TixianConfig::firStr_},
    };
    return fields;
}
