#pragma once
// Fighter kind of a board, a recruit bar and a fighter row (ArmsConfig.Type). The battle's arm numbers are
// one less (FightManager::ArmyType Car 0, Tank 1, Plane 2). Saved as its number.
enum class RoleType { Car = 1, Tank = 2, Air = 3 };
