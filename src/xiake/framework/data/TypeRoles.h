#pragma once
// The board and recruit state of one fighter kind, as saved in the play record: twelve cells "box1" to
// "box12" and the kind's recruit bar (stock, offered fighter, granted fighters).
#include <map>
#include <string>
#include <vector>

#include "engine/Cbor.h"
#include "engine/Json.h"
#include "xiake/framework/config/ArmsConfig.h"
#include "xiake/framework/data/OneRoleData.h"
#include "xiake/framework/data/RoleType.h"

class TypeRoles {
  public:
    static constexpr int kCells = 12;

    bool isLock = false;  // the kind is not yet unlocked
    int maxLevel = 1;     // highest fighter level reached for the kind
    int curHas = -1;      // recruit stock of the kind's bar; -1 until first filled
    RoleType type = RoleType::Car;
    int rangeInd = -1;  // position in SummonLevel of the level the bar offers; -1 before the first offer
    ArmsConfig curArm;  // the fighter the bar offers next
    std::vector<ArmsConfig> rewardArms;          // fighters granted to the bar, offered first
    std::map<std::string, OneRoleData> boxItem;  // "box1".."box12"
    int kjSolNum = 0;                            // gift fighter boxes owed because the board had no room

    // Twelve empty cells (the shape of a board read from a file).
    TypeRoles();
    // A new board of kind r; a Car board holds the level-1 Car fighter in its first two cells.
    TypeRoles(bool l, RoleType r);

    // The highest level shown by the board's cell views (GameManager.allBoxes "box1".."box12"); at least 1.
    int GetMaxLevel() const;

    static std::string BoxKey(int cell) { return "box" + std::to_string(cell); }

    bool operator==(const TypeRoles&) const = default;
};

void to_json(engine::Json& j, const TypeRoles& r);
void WriteRecord(engine::CborWriter& w, const TypeRoles& r);
void from_json(const engine::Json& j, TypeRoles& r);
