#pragma once
// Fixture for battle tests: the whole game on the shipped configuration (MainScreenFixture), started to the
// main screen, with helpers to add squad members, launch the battle and read the units.
#include <string>
#include <vector>

#include "engine/Log.h"
#include "xiake/battle/Enemy.h"
#include "xiake/battle/FightManager.h"
#include "xiake/battle/FightScript.h"
#include "xiake/battle/Player.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/screens/MainScreenFixture.h"

namespace battle_test {

class BattleFixture : public main_test::MainScreenFixture {
  protected:
    static FightManager* Manager() { return FightManager::Instance(); }
    static std::vector<Player*> Players() {
        std::vector<Player*> out;
        for (auto& h : Manager()->players)
            if (Player* p = h.Get()) out.push_back(p);
        return out;
    }
    static std::vector<Enemy*> Enemies() {
        std::vector<Enemy*> out;
        for (auto& h : Manager()->enemies)
            if (Enemy* e = h.Get()) out.push_back(e);
        return out;
    }
    // Squad members of arm 0 at these levels (the board's merge path).
    static void AddSquad(const std::vector<int>& levels) {
        for (int lv : levels) Manager()->AddNewPlayer(FightManager::ArmyType::Car, lv);
    }
    // The main screen's launch, as the fight button does it.
    void Launch() { page->FightBtOnClick(); }
    // Frames until the battle runs (every fighter at its post), at most `seconds`.
    void UntilFighting(double seconds = 8) {
        for (int i = 0; i < int(seconds * 60) && !Manager()->isFighting; ++i) Step();
    }
};

}  // namespace battle_test
