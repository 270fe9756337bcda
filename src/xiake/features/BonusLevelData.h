#pragma once
// One progress band of a dividend quota, inside BonusItemData: from `progress` percent on, a watched video
// adds a step between minProgress and maxProgress.
#include "engine/Cbor.h"
#include "engine/Json.h"

class BonusLevelData {
  public:
    int level = 0;
    float progress = 0;  // lower bound of the band, percent
    float minProgress = 0;
    float maxProgress = 0;

    bool operator==(const BonusLevelData&) const = default;
};

void to_json(engine::Json& j, const BonusLevelData& r);
void WriteRecord(engine::CborWriter& w, const BonusLevelData& r);
void from_json(const engine::Json& j, BonusLevelData& r);
