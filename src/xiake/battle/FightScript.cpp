#include "xiake/battle/FightScript.h"

#include <string>

#include "engine/Log.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/screens/MyMainPage.h"

void FightScript::Start() {
    if (engine::Button* b = fightBt.Get()) b->onClick.AddListener(this, [this] { FightBtOnClick(); });
    if (engine::GameObject* g = startImg.Get()) g->SetActive(false);
}

void FightScript::InitFight() {
    const int level = PlayUtil::Instance().play.FightLevel;
    if (const LevelConfig* row = StaticData::Instance().GetInfo<LevelConfig>(level)) {
        l = *row;
    } else {
        engine::Log::Error("找不到关卡配置: " + std::to_string(level));
    }
    if (engine::Text* t = needTF.Get())
        t->text = "本场战役需要" + std::to_string(l.EnemyNum()) + "名侠客参战";
    ShowCount();
}

void FightScript::UpdataFight() {
    ShowCount();
}

void FightScript::ShowCount() {
    canAdd = true;
    const int count = int(PlayUtil::Instance().play.nowPlaters.size());
    const bool incomplete = count < l.EnemyNum();
    if (engine::Text* t = numTF.Get()) {
        t->gameObject()->SetActive(incomplete);
        if (incomplete) t->text = std::to_string(count) + "/" + std::to_string(l.EnemyNum());
    }
    if (!incomplete) canAdd = false;
    if (engine::Text* t = needTF.Get()) t->gameObject()->SetActive(incomplete);
}

void FightScript::FightBtOnClick() {
    AudioManager::Instance().Play("click");
    if (canAdd) {
        if (MyMainPage* page = GameManager::Instance().mainPage.Get())
            page->ShowTip("本场战役需要" + std::to_string(l.EnemyNum()) + "名兵种参战");
        return;
    }
    engine::Log::Info("FightScript: 战斗尚未接入");
}
