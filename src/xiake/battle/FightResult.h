#pragma once
// What a finished battle hands on: won or lost (a give-up counts as lost), the battle level that was played
// and the squad that was spent. FightManager hands every result to its one receiver (FightManager::onResult);
// without one the result is only logged ("战斗结果: ...") until the reward popup takes results over.
#include <string>
#include <vector>

#include "xiake/framework/data/PlayerData.h"

struct FightResult {
    bool won = false;
    bool gaveUp = false;
    int level = 0;                  // Play.FightLevel when the battle ended
    std::vector<PlayerData> squad;  // Play.nowPlaters as it was sent into the battle

    // The log line: "战斗结果: 胜利 关卡 3 出战 4" (失败, 放弃).
    std::string Describe() const;
};
