/*
 * Drives one tool button from a count kept in the player record. CountOf maps the tool to its
 * field and hands out a reference, so the press handler, the ad reward and the label all work on
 * the same number. A press at a count of 0 or below asks for a video; otherwise the tool's own
 * branch refreshes the label, logs the use and broadcasts the tool's event last.
 */
#include "xiake/screens/ToolPreScript.h"

#include <string>

#include "engine/GameObject.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/audio/SoundManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/PETimeUnit.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/screens/PageButtons.h"

void ToolPreScript::Start() {
    page_buttons::OnClick(bt, this, &ToolPreScript::OnClickBt);
    EventSystem::Register(Const::Change_Tool, EventHandler(this, &ToolPreScript::ChangTool));
    ChangTool();
}

// The result refers into the record itself, so the callers that change it call Save afterwards.
// The hammer leaves the switch and takes the final return, tishi.
int& ToolPreScript::CountOf(ToolType t) {
    PlayerInfo& info = GameData::Instance().playerInfo;
    switch (t) {
        case ToolType::ZhaDan:
            return info.zhadan;
        case ToolType::ChongZhi:
            return info.shuaxin;
        case ToolType::ChuiZi:
            break;
    }
    return info.tishi;
}

void ToolPreScript::ChangTool(const std::any&) {
    engine::Text* t = numTF.Get();
    if (t) t->gameObject()->SetActive(true);
    if (engine::GameObject* ad = adImg.Get()) ad->SetActive(false);
    const int n = Count();
    if (t) t->text = std::to_string(n);
    if (n < 1) {
        if (t) t->gameObject()->SetActive(false);
        if (engine::GameObject* ad = adImg.Get()) ad->SetActive(true);
    }
}

void ToolPreScript::OnClickBt() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(s->clip_Sound_Click);
    GameData& gd = GameData::Instance();
    const std::string level = std::to_string(gd.playerInfo.Level);
    AdControl& ad = AdControl::Instance();
    if (Count() <= 0) {
        // Indexed by ToolType, so the order must follow the enum: ChongZhi is 2 and picks
        // dj_sx_video.
        static constexpr const char* kVideos[] = {"dj_cz_video", "dj_zd_video", "dj_sx_video"};
        engine::Handle<ToolPreScript> self(this);
        // Copied so that the reward is still counted and saved if the button is gone when the
        // callback runs; only the label needs the live object.
        const ToolType kind = type;
        ad.ShowRwAd(kVideos[int(type)], [self, kind] {
            CountOf(kind) += 1;
            GameData::Instance().Save();
            if (ToolPreScript* t = self.Get()) t->ChangTool();
        });
        return;
    }
    switch (type) {
        case ToolType::ChuiZi: {
            GameManager& gm = GameManager::Instance();
            // While the lock is on, a press ends here before the count is touched, so a quick
            // double tap at 3 spends one hammer and leaves 2.
            if (gm.tishiBool) return;
            gm.tishiBool = true;
            TimerSystem::Instance()->AddTimeTask([] { GameManager::Instance().tishiBool = false; },
                                                 kHammerLock, 1, false, PETimeUnit::Second);
            Count() -= 1;
            gd.Save();
            ChangTool();
            gd.SaveMai("dj_hammerp", level);
            ad.UMStatistics("dj_hammeru", level);
            EventSystem::Broadcast(Const::Tool_TiShi);
            break;
        }
        case ToolType::ZhaDan:
            ChangTool();
            gd.SaveMai("dj_bombp", level);
            ad.UMStatistics("dj_bombu", level);
            EventSystem::Broadcast(Const::Tool_ZhaDan);
            break;
        case ToolType::ChongZhi:
            Count() -= 1;
            gd.Save();
            ChangTool();
            gd.SaveMai("dj_orderp", level);
            ad.UMStatistics("dj_orderu", level);
            EventSystem::Broadcast(Const::Tool_ShuaXin, true);
            break;
    }
}
