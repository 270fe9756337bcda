#pragma once
// The battle manager (scene singleton). For now only what start-up and the board need: the squad record.
// AddNewPlayer appends a member to the saved squad (Play.nowPlaters) and saves; the idle grid, the squad's
// figures behind the board and the battle itself come with the battle.
#include "xiake/framework/core/MonoSingleton.h"

class FightManager : public MonoSingleton<FightManager> {
  public:
    // The arm of a unit: the board's RoleType minus 1, and ArmsConfig.Type minus 1.
    enum class ArmyType { Car = 0, Tank = 1, Plane = 2 };

    // The idle grid (logged only).
    void InitMap();
    // A figure for every member of the saved squad (logged only).
    void InitWithData();
    // One more squad member of this arm and level, from the fighter configuration; saves the play record.
    void AddNewPlayer(ArmyType type, int level);
    // The battle start (logged only).
    void StartFight();
    // The give-up (logged only).
    void ForLostDeal();
};
