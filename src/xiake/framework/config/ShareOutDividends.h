#pragma once
// One progress band of a dividend quota.
// Sheet 配置表_ShareOutDividends_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string_view>

#include "engine/Csv.h"

class ShareOutDividends : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_ShareOutDividends_Sheet";
    static std::span<const engine::CsvField<ShareOutDividends>> Fields();

    // row id
    int id() const { return id_; }
    // the quota (DividendQuota.QuotaId)
    int QuotaId() const { return QuotaId_; }
    // band number
    int levels() const { return levels_; }
    // progress, percent, from which the band applies
    float progressAlue() const { return progressAlue_; }
    // progress range added per watched video while the band applies
    float min_a() const { return min_a_; }
    float max_a() const { return max_a_; }

    bool operator==(const ShareOutDividends&) const = default;

  private:
    int id_ = 0;
    int QuotaId_ = 0;
    int levels_ = 0;
    float progressAlue_ = 0;
    float min_a_ = 0;
    float max_a_ = 0;
};

inline std::span<const engine::CsvField<ShareOutDividends>> ShareOutDividends::Fields() {
    static const engine::CsvField<ShareOutDividends> fields[] = {
        {"id", &ShareOutDividends::id_},         {"QuotaId", &ShareOutDividends::QuotaId_},
        {"levels", &ShareOutDividends::levels_}, {"progressAlue", &ShareOutDividends::progressAlue_},
        {"min_a", &ShareOutDividends::min_a_},   {"max_a", &ShareOutDividends::max_a_},
    };
    return fields;
}
