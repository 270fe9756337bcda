#pragma once
// Stats of one member of the battle squad. The squad (Play.nowPlaters) is saved with the play record, so
// every field here is part of "Play.dat". The battle fills a record from the fighter configuration; the
// defaults are those of a new record. Distances in world units, speeds per second, turnSpeed in degrees per
// second, attackSpeed in seconds per attack cycle.
#include <string>

#include "engine/Cbor.h"
#include "engine/Json.h"

class PlayerData {
  public:
    // The arm, numbered as FightManager::ArmyType (RoleType minus 1).
    enum class PlayerType { Car = 0, Tank = 1, Plane = 2 };

    PlayerType type = PlayerType::Tank;
    int level = 1;
    float maxHealth = 500;
    float attackArea = 3;
    float runAwayPercent = 5;
    float moveSpeed = 0.3f;
    float attackSpeed = 1;
    float turnSpeed = 550;
    float damage = 100;
    float bulletSpeed = 5;
    std::string iconName;
    std::string attackEffectName;
    std::string hurmEffectName;  // the hit effect
    std::string bulletEffectName;
    std::string tarvoAsset;  // the skeleton look

    bool operator==(const PlayerData&) const = default;
};

void to_json(engine::Json& j, const PlayerData& r);
void WriteRecord(engine::CborWriter& w, const PlayerData& r);
void from_json(const engine::Json& j, PlayerData& r);
