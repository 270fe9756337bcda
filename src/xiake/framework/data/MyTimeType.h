#pragma once
// A time of day inside the player record (the dividend page's times, PlayerInfo.fhDic).
#include "engine/Cbor.h"
#include "engine/Json.h"

class MyTimeType {
  public:
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    MyTimeType() = default;
    MyTimeType(int hour, int minute, int second) : Hour(hour), Minute(minute), Second(second) {}

    bool operator==(const MyTimeType&) const = default;
};

void to_json(engine::Json& j, const MyTimeType& r);
void WriteRecord(engine::CborWriter& w, const MyTimeType& r);
void from_json(const engine::Json& j, MyTimeType& r);
