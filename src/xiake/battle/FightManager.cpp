#include "xiake/battle/FightManager.h"

#include <string>

#include "engine/Log.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/data/PlayUtil.h"

void FightManager::InitMap() {
    engine::Log::Info("FightManager::InitMap");
}

void FightManager::InitWithData() {
    engine::Log::Info("FightManager::InitWithData " +
                      std::to_string(PlayUtil::Instance().play.nowPlaters.size()));
}

void FightManager::AddNewPlayer(ArmyType type, int level) {
    PlayerData member;
    member.type = static_cast<PlayerData::PlayerType>(int(type));
    member.level = level;
    if (const ArmsConfig* row = StaticData::Instance().FindArms(int(type) + 1, level)) {
        member.maxHealth = row->Bloom();
        member.damage = row->Attack();
        member.attackArea = row->Distance();
        member.moveSpeed = row->Move();
        member.iconName = row->IconName();
        member.attackEffectName = row->AttackEffectName();
        member.hurmEffectName = row->HurmEffectName();
        member.bulletEffectName = row->BulletEffectName();
        member.tarvoAsset = row->XSIconAsset();
    } else {
        engine::Log::Error("找不到兵种 " + std::to_string(int(type) + 1) + " 等级 " + std::to_string(level) +
                           " 的配置");
    }
    PlayUtil::Instance().play.nowPlaters.push_back(member);
    engine::Log::Info("FightManager::AddNewPlayer " + std::to_string(int(type)) + " " +
                      std::to_string(level));
    PlayUtil::SavePlayData();
}

void FightManager::StartFight() {
    engine::Log::Info("FightManager::StartFight");
}

void FightManager::ForLostDeal() {
    engine::Log::Info("FightManager::ForLostDeal");
}
