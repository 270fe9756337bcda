/*
 * Decides what a cash-out row shows and what a press on it does. InitItem works out the row's
 * state from the config sheets and the player record, and ChangeCan acts on that state, so a row
 * has to be initialised before a press can get past the "not met" toast. Row 1's answer comes back
 * through WithdrawResult, which stores the claim and has the page initialise its rows again.
 */
#include "xiake/rewards/UpItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/UpTiPage.h"
#include "xiake/screens/PageButtons.h"

namespace {
using page_buttons::SetShown;
using page_buttons::Toast;
void SetInteractable(const engine::Handle<engine::Button>& h, bool on) {
    if (engine::Button* b = h.Get()) b->SetInteractable(on);
}
// Row numbers start at 1 and the flags at 0: claiming row 3 on a list of one flag grows it to
// three and sets index 2, with the gap filled by false. It needs no UpItem, so an answer can be
// recorded after the row object is gone.
void SetClaimed(int dayType) {
    GameData& gd = GameData::Instance();
    auto& flags = gd.playerInfo.upDic;
    if (dayType < 1) return;
    if (flags.size() < size_t(dayType)) flags.resize(size_t(dayType), false);
    flags[size_t(dayType - 1)] = true;
    gd.Save();
}
}  // namespace

void UpItem::Awake() {
    page_buttons::OnClick(finBt, this, &UpItem::FinBtClick);
}

void UpItem::FinBtClick() {
    AudioManager::Instance().Play(Const::Sound_click);
    ChangeCan();
}

bool UpItem::GetCan() const {
    const auto& flags = GameData::Instance().playerInfo.upDic;
    return dayType >= 1 && size_t(dayType) <= flags.size() && flags[size_t(dayType - 1)];
}

void UpItem::InitItem() {
    // The state is reset to "not met" first, so the early returns below for missing config leave a
    // row that only answers with a toast.
    SetShown(wei, false);
    SetShown(hb, false);
    SetShown(red, false);
    isShow = true;
    canGet = false;
    // Row 1's withdrawal may still wait from an earlier showing: the bridge knows.
    isClick = dayType == 1 && WeChatContral::Instance().IsWithdrawing(std::to_string(kCoins));
    const StaticData& sd = StaticData::Instance();
    const PlayerInfo& info = GameData::Instance().playerInfo;
    bool met = false;
    int value = 0;  // the analytics value
    if (dayType < kTaskRows) {
        auto rows = sd.tixianDic.find(1);
        // The test for numbers below 1 comes before the casts to size_t, where a negative number
        // would turn into a huge one.
        if (dayType < 1 || rows == sd.tixianDic.end() || rows->second.size() < size_t(dayType)) {
            engine::Log::Warning("升级提现: 没有第" + std::to_string(dayType) + "行的提现配置");
            return;
        }
        t = rows->second[size_t(dayType - 1)];
        // An empty type list gives kind 0, which matches neither branch: the label keeps its text
        // and the condition stays unmet.
        const int kind = t.renType().empty() ? 0 : t.renType()[0];
        value = t.renNum().empty() ? 0 : t.renNum()[0];
        engine::Text* label = top.Get();
        if (kind == 2) {
            if (label) label->text = "累计通关：" + std::to_string(value);
            // Level is taken as one ahead of the stages cleared: a goal of 15 is unmet at Level 15
            // and met at 16. The other kind compares lev directly, so a goal of 5 is met at lev 5.
            met = info.Level - 1 >= value;
        } else if (kind == 3) {
            if (label) label->text = "等级达到：" + std::to_string(value);
            met = info.lev >= value;
        }
        if (engine::Text* n = num.Get()) n->text = NumberText::General(t.redNum()) + "元";
        SetShown(wei, true);
        // Enabled even while the condition is unmet, so that a press can explain itself; a claimed
        // row is switched off further down.
        SetInteractable(finBt, true);
        if (met && t.Id() == 1) GameData::Instance().SaveOneMai("can_fifteen_03", "");
        if (met && t.Id() == 2) GameData::Instance().SaveOneMai("can_level5_03", "");
    } else {
        auto row = sd.cTDic.find(dayType);
        if (row == sd.cTDic.end()) {
            engine::Log::Warning("升级提现: 没有提现任务" + std::to_string(dayType));
            return;
        }
        dayTask = row->second;
        SetShown(dayTask.type() != 0 ? wei : hb, true);
        if (engine::Text* label = top.Get()) label->text = "等级达到：" + std::to_string(dayTask.levels());
        if (engine::Text* n = num.Get()) n->text = NumberText::General(dayTask.reward()) + "元";
        met = info.lev >= dayTask.levels();
        SetInteractable(finBt, true);
        value = dayTask.levels();
    }
    if (!met) return;
    isShow = false;
    canGet = true;
    GameData::Instance().SaveMai("arrive_request_level", std::to_string(value));
    if (GetCan()) {
        SetInteractable(finBt, false);
        if (engine::Text* n = num.Get()) n->text = "已领取";
    } else {
        EventSystem::Broadcast(Const::Red_Up);
        SetShown(red, true);
    }
}

void UpItem::ChangeCan() {
    if (isShow) {
        Toast("未达到条件");
        return;
    }
    if (dayType >= 2 && dayType <= 4) {
        Toast("提现名额已用完");
        return;
    }
    if (dayType != 1 || isClick || GetCan()) return;
    WeChatContral& wc = WeChatContral::Instance();
    if (wc.IsWithdrawing(std::to_string(kCoins))) return;
    // Set before the calls below: if the answer came while Withdraw was still running, setting the
    // flag afterwards would undo the reset in WithdrawResult and block the row until the next
    // InitItem.
    isClick = true;
    // This report's answer is only logged; the withdrawal below does not wait for it.
    wc.PushCoins(kCoins, kMaxLv, [](bool ok) {
        if (ok) engine::Log::Info("提交红包比成功");
    });
    engine::Handle<UpItem> self(this);
    // The number is copied because the row may be gone when the answer arrives; the claim is then
    // still stored, without toast or refresh.
    const int row = dayType;
    // The amount as text is also the key InitItem and the test above pass to IsWithdrawing, so all
    // three must use the same string.
    wc.Withdraw(std::to_string(kCoins), [self, row](bool ok) {
        if (UpItem* item = self.Get())
            item->WithdrawResult(ok);
        else
            SetClaimed(row);
    });
}

void UpItem::WithdrawResult(bool ok) {
    engine::Log::Info(std::string("提现结果：") + (ok ? "True" : "False"));
    isClick = false;
    if (ok) {
        if (t.Id() == 1) GameData::Instance().SaveOneMai("fifteen_03", "");
        if (t.Id() == 2) GameData::Instance().SaveOneMai("level5_03", "");
    }
    // A failed withdrawal uses the row up as well.
    SetClaimed(dayType);
    SetInteractable(finBt, false);
    Toast(ok ? "提现成功" : "提现失败");
    // Comes after SetClaimed, because InitItem reads the flag through GetCan and would otherwise
    // show the row as open again.
    if (UpTiPage* page = UIManager::GetBase<UpTiPage>()) page->InitRed();
}
