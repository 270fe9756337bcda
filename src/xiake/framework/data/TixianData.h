#pragma once
// One row of the coin cash-out list inside the player record (PlayerInfo.txDic): its progress and sign-in.
#include "engine/Cbor.h"
#include "engine/Json.h"
#include "xiake/framework/core/TimeExtension.h"

class TixianData {
  public:
    int id = 0;
    bool isGet = false;
    int curPro = 0;
    int sign = 0;
    DateTime signTime{};  // local time of the row's last sign-in; 0001-01-01 00:00 in a new row

    TixianData() : signTime(TimeExtension::MakeDateTime(1, 1, 1)) {}
    explicit TixianData(int rowId) : TixianData() { id = rowId; }

    bool operator==(const TixianData&) const = default;
};

void to_json(engine::Json& j, const TixianData& r);
void WriteRecord(engine::CborWriter& w, const TixianData& r);
void from_json(const engine::Json& j, TixianData& r);
