#pragma once
// Coefficients and limits by reward source: 2 board red-envelope box, 3 won battle, 4 lost battle, 5 gift
// fighter boxes. Sheet 配置表_RedConfig_Sheet; the key is the first field. Fields are filled by the loader
// and never change.
#include <span>
#include <string_view>
#include <vector>

#include "engine/Csv.h"

class RedConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_RedConfig_Sheet";
    static std::span<const engine::CsvField<RedConfig>> Fields();

    // the source
    int Type() const { return Type_; }
    // the first entry multiplies the source's percent reward (types 2, 3, 4)
    const std::vector<float>& Coefficient() const { return Coefficient_; }
    // type 5: [min, max] levels below the kind's maximum of a gift fighter
    const std::vector<int>& LevelDif() const { return LevelDif_; }
    // type 2: a red box appears after a merge when a draw in [0, RedUp[1]) is below RedUp[0]
    const std::vector<float>& RedUp() const { return RedUp_; }
    // type 2: the box needs a video when RedAd[0] >= a whole draw in [0, RedAd[1]]
    const std::vector<float>& RedAd() const { return RedAd_; }
    // type 2: most red boxes on one kind's board
    int RedMax() const { return RedMax_; }
    // type 5: most gift boxes on one kind's board
    int PeoMax() const { return PeoMax_; }

    bool operator==(const RedConfig&) const = default;

  private:
    int Type_ = 0;
    std::vector<float> Coefficient_;
    std::vector<int> LevelDif_;
    std::vector<float> RedUp_;
    std::vector<float> RedAd_;
    int RedMax_ = 0;
    int PeoMax_ = 0;
};

inline std::span<const engine::CsvField<RedConfig>> RedConfig::Fields() {
    static const engine::CsvField<RedConfig> fields[] = {
        {"Type", &RedConfig::Type_},         {"Coefficient", &RedConfig::Coefficient_},
        {"LevelDif", &RedConfig::LevelDif_}, {"RedUp", &RedConfig::RedUp_},
        {"RedAd", &RedConfig::RedAd_},       {"RedMax", &RedConfig::RedMax_},
        {"PeoMax", &RedConfig::PeoMax_},
    };
    return fields;
}
