#pragma once
// One dividend quota of the share-out bonus page (ids from 601).
// Sheet 配置表_DividendQuota_Sheet; the key is the first field. Fields are filled by the loader and never
// change.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Csv.h"

class DividendQuota : public engine::CsvRow {
  public:
    static constexpr std::string_view SheetName = "配置表_DividendQuota_Sheet";
    static std::span<const engine::CsvField<DividendQuota>> Fields();

    // quota id
    int QuotaId() const { return QuotaId_; }
    // amount of the quota, yuan
    float Value() const { return Value_; }
    // server keys, one per withdrawal, in order
    const std::vector<std::string>& GetMoneyKey() const { return GetMoneyKey_; }
    // report group, as for CashTypeConfig
    int isTrue() const { return isTrue_; }

    bool operator==(const DividendQuota&) const = default;

  private:
    int QuotaId_ = 0;
    float Value_ = 0;
    std::vector<std::string> GetMoneyKey_;
    int isTrue_ = 0;
};

inline std::span<const engine::CsvField<DividendQuota>> DividendQuota::Fields() {
    static const engine::CsvField<DividendQuota> fields[] = {
        {"QuotaId", &DividendQuota::QuotaId_},
        {"Value", &DividendQuota::Value_},
        {"GetMoneyKey", &DividendQuota::GetMoneyKey_},
        {"isTrue", &DividendQuota::isTrue_},
    };
    return fields;
}
