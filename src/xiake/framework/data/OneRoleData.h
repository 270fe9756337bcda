#pragma once
// One board cell as saved in the play record: what it holds and, for a red-envelope box, when it appeared.
// Fighter rows are copies taken from the configuration, stored by value. The cell views of the board keep a
// pointer to the very record inside the saved board, not a copy.
#include <cstdint>

#include "engine/Cbor.h"
#include "engine/Json.h"
#include "xiake/framework/config/ArmsConfig.h"
#include "xiake/framework/core/TimeExtension.h"
#include "xiake/framework/data/BoxState.h"

class OneRoleData {
  public:
    BoxState state = BoxState::NULL_;
    bool isAd = false;     // a red-envelope box that needs a video to open
    int64_t backTime = 0;  // game-clock time the red box appeared, in 100 ns ticks since 0001-01-01
    int showLevel = 0;     // Play.FightLevel when the red box appeared
    ArmsConfig peoArnm;    // the fighter inside a gift box
    ArmsConfig arnm;       // the cell's fighter

    // An empty cell.
    OneRoleData() = default;
    // A cell of state s. RED: rolls isAd from RedConfig row 2, stamps backTime and showLevel and sends
    // "hcw_video" or "hcw_no_video" with the battle level; PEO: a gift box of a; SOLDIER: the fighter a.
    OneRoleData(BoxState s, const ArmsConfig& a);

    // The row of the same kind one level up; the kind's last row when there is no higher level.
    void UpArms();

    // Game-clock ticks (100 ns since 0001-01-01 00:00) of a time, and back.
    static int64_t TicksOf(DateTime t);
    static DateTime FromTicks(int64_t ticks);

    bool operator==(const OneRoleData&) const = default;
};

void to_json(engine::Json& j, const OneRoleData& r);
void WriteRecord(engine::CborWriter& w, const OneRoleData& r);
void from_json(const engine::Json& j, OneRoleData& r);
