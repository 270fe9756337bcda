/*
 * Words a battle result for the log; a win outranks the give-up flag.
 */
#include "xiake/battle/FightResult.h"

std::string FightResult::Describe() const {
    const char* outcome = won ? "胜利" : (gaveUp ? "放弃" : "失败");
    return std::string("战斗结果: ") + outcome + " 关卡 " + std::to_string(level) + " 出战 " +
           std::to_string(squad.size());
}
