#pragma once
// One newcomer day inside the player record (PlayerInfo.newDic): which of its four tasks are done.
#include "engine/Cbor.h"
#include "engine/Json.h"

class WelData {
  public:
    bool levelTask = false;
    bool videoTask = false;
    bool propTask = false;
    bool cashTask = false;

    bool operator==(const WelData&) const = default;
};

void to_json(engine::Json& j, const WelData& r);
void WriteRecord(engine::CborWriter& w, const WelData& r);
void from_json(const engine::Json& j, WelData& r);
