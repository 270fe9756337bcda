#pragma once
// The limited-time event record, saved whole as "LimitData.dat": the event day whose reward comes next and
// the player's sign-up for it.
#include "engine/Cbor.h"
#include "engine/Json.h"
#include "xiake/framework/core/TimeExtension.h"

class LimitData {
  public:
    LimitData() : baoTimes(TimeExtension::MakeDateTime(2000, 1, 1)) {}

    DateTime baoTimes;       // game-clock time of the last sign-up; 2000-01-01 00:00 in a new record
    bool isBao = false;      // signed up for the current event day
    int getIndex = 1;        // the event day (LimitConfig.day) whose reward comes next
    bool isOver = false;     // every day has been collected
    bool isFirShow = false;  // the page was shown once by the battle end

    bool operator==(const LimitData&) const = default;
};

void to_json(engine::Json& j, const LimitData& r);
void WriteRecord(engine::CborWriter& w, const LimitData& r);
void from_json(const engine::Json& j, LimitData& r);
