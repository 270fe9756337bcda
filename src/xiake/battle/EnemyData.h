#pragma once
// Stats of one enemy of a battle, filled from the fighter configuration (never saved). Defaults as a new
// record: distances in world units, speeds per second, turnSpeed in degrees per second, attackSpeed in
// seconds per attack cycle.
#include <string>

class EnemyData {
  public:
    // The arm, numbered as FightManager::ArmyType.
    enum class EnemyType { Car = 0, Tank = 1, Plane = 2 };

    EnemyType type = EnemyType::Tank;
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
    std::string hurmEffectName;
    std::string bulletEffectName;
    std::string tarvoAsset;
};
