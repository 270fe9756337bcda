#pragma once
// Saved record of the daily play-time counter: the day being counted and the unpaused seconds on it.
#include "engine/Cbor.h"
#include "engine/Json.h"
#include "xiake/framework/core/TimeExtension.h"

class RunTimeAttribute {
  public:
    DateTime NowTime{};
    int Seconds = 0;
};

void to_json(engine::Json& j, const RunTimeAttribute& r);
void WriteRecord(engine::CborWriter& w, const RunTimeAttribute& r);
void from_json(const engine::Json& j, RunTimeAttribute& r);
