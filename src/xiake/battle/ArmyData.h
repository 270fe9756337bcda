#pragma once
// One unit of a battle formation: its arm, level, grid cell once placed and, for a fighter, its index in the
// battle manager's players. Ordered by CompareTo, which never answers 0 (the formation sort relies on it).
#include "engine/Math.h"

class ArmyData {
  public:
    // Numbered as FightManager::ArmyType.
    int type = 0;
    int level = 0;
    engine::Vector2 pos{};   // grid cell (x column, y row)
    int playerID = -1;       // index in FightManager::players; -1 for a new record
    float attackDebuff = 1;  // factor on the enemy's damage
    float healthDebuff = 1;  // factor on the enemy's maximum health

    // -1 when this comes first: a smaller arm number, else a greater level; otherwise 1 (never 0).
    int CompareTo(const ArmyData& other) const {
        if (type < other.type) return -1;
        if (level > other.level) return -1;
        return 1;
    }
};
