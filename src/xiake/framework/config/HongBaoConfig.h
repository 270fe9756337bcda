#pragma once
// Red-envelope coin amounts and ranges; only the row with id 1 is read.
// Sheet 配置表_HongBaoConfig_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>
#include <vector>

#include "engine/Csv.h"

class HongBaoConfig : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_HongBaoConfig_Sheet";
    static std::span<const engine::CsvField<HongBaoConfig>> Fields();

    // row id
    int id() const { return id_; }
    // coins of a level envelope without a video, times the ad coefficient
    int passHb() const { return passHb_; }
    // coins of a level envelope with a video, times the ad coefficient
    float passAdHb() const { return passAdHb_; }
    // coins of the online envelope without a video
    float onLine() const { return onLine_; }
    // coins of the online envelope with a video
    float onLineAd() const { return onLineAd_; }
    // seconds on the main screen per online reward
    float lineTimes() const { return lineTimes_; }
    // coefficient that replaces the ad coefficient for the first envelope ever
    float firstXi() const { return firstXi_; }
    // [min, max] of the extra percent given when a prize fills the current tier
    const std::vector<float>& hurdleRow() const { return hurdleRow_; }
    // [min, max] of the piggy-bank amount added per watched video
    const std::vector<float>& zhuRow() const { return zhuRow_; }
    // daily cap of the piggy bank
    float zhuMax() const { return zhuMax_; }

    bool operator==(const HongBaoConfig&) const = default;

  private:
    int id_ = 0;
    int passHb_ = 0;
    float passAdHb_ = 0;
    float onLine_ = 0;
    float onLineAd_ = 0;
    float lineTimes_ = 0;
    float firstXi_ = 0;
    std::vector<float> hurdleRow_;
    std::vector<float> zhuRow_;
    float zhuMax_ = 0;
};

inline std::span<const engine::CsvField<HongBaoConfig>> HongBaoConfig::Fields() {
    static const engine::CsvField<HongBaoConfig> fields[] = {
        {"id", &HongBaoConfig::id_},
        {"passHb", &HongBaoConfig::passHb_},
        {"passAdHb", &HongBaoConfig::passAdHb_},
        {"onLine", &HongBaoConfig::onLine_},
        {"onLineAd", &HongBaoConfig::onLineAd_},
        {"lineTimes", &HongBaoConfig::lineTimes_},
        {"firstXi", &HongBaoConfig::firstXi_},
        {"hurdleRow", &HongBaoConfig::hurdleRow_},
        {"zhuRow", &HongBaoConfig::zhuRow_},
        {"zhuMax", &HongBaoConfig::zhuMax_},
    };
    return fields;
}
