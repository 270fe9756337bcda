#pragma once
// The turntable record, saved whole as "Turn.dat": spins left, the day's refill stamp and the refills of the
// three day windows (0-11 h, 12-17 h, 18-23 h).
#include <string>

#include "engine/Cbor.h"
#include "engine/Json.h"

class Turn {
  public:
    int TurntableNum = 10;        // spins left
    bool isRest = false;          // not used
    int tRightTime = 0;           // lowered by 1 on every spin; not read
    bool isGetMi = false;         // the five-spin bonus can be collected
    int miNum = 0;                // spins counted toward the five-spin bonus
    std::string turnTime;         // day of the last daily refill, month + "_" + day of the game clock
    float dayTurn = 0;            // spins today
    int leiTurn = 0;              // spins in total
    bool isZeroRest = false;      // window 0-11 h has refilled
    bool isTwelveRest = false;    // window 12-17 h has refilled
    bool isEighteenRest = false;  // window 18-23 h has refilled

    bool operator==(const Turn&) const = default;
};

void to_json(engine::Json& j, const Turn& r);
void WriteRecord(engine::CborWriter& w, const Turn& r);
void from_json(const engine::Json& j, Turn& r);
