/*
 * Shows one percent tier as a row and carries its withdrawal through. Init binds the row to a tier
 * id and to Const::RedReflashEvent, and UpdateUI reads the record afresh each time, since the row
 * keeps only the id. Get sends the request; its answer goes to WithdrawResult, which updates the
 * tier's record whether or not a row still shows it. ShowWithdrawn then redraws the row, if there
 * is one, and tells the other screens.
 */
#include "xiake/rewards/UIRedItem.h"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/screens/MyMainPage.h"

namespace {
using NumberText::Fixed2;
using NumberText::General;
// For handles to components, switched through their game object; the overload below takes handles
// to game objects. An empty handle is skipped in both.
template <class H>
void SetShown(const H& h, bool on) {
    if (auto* c = h.Get()) c->gameObject()->SetActive(on);
}
void SetShown(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
void Toast(const std::string& text) {
    if (MyMainPage* page = GameManager::Instance().mainPage.Get()) page->ShowTip(text);
}
}  // namespace

void UIRedItem::Awake() {
    engine::Handle<UIRedItem> self(this);
    if (engine::Button* b = GetBtn.Get())
        b->onClick.AddListener(this, [self] {
            if (UIRedItem* row = self.Get()) row->Get();
        });
    // The button of an unfilled or locked tier only makes the click sound.
    if (engine::Button* b = unGetBtn.Get())
        b->onClick.AddListener(this, [] { AudioManager::Instance().Play(Const::Sound_click); });
}

// Looks the tier up without making it: null when it has no record.
RedItemData* UIRedItem::data() const {
    auto& tiers = PlayUtil::Instance().play.redItemDatas;
    auto it = tiers.find(id);
    return it == tiers.end() ? nullptr : &it->second;
}

bool UIRedItem::pending() const {
    return id != 0 && WeChatContral::Instance().IsWithdrawing(std::to_string(id));
}

void UIRedItem::Init(int tierId) {
    // Cleared first, so that when the tier has no config row the row stays unbound and UpdateUI
    // returns at once on later events.
    id = 0;
    const EventHandler refresh(this, &UIRedItem::UpdateUI);
    // Init can run again on the same row; cancelling before registering keeps it to one
    // registration.
    EventSystem::Cancel(Const::RedReflashEvent, refresh);
    EventSystem::Register(Const::RedReflashEvent, refresh);
    RedItemData* made = nullptr;
    if (!RedItemData::Initdata(tierId, made, false)) {
        engine::Log::Info("=_=");
        return;
    }
    id = tierId;
    UpdateUI();
}

void UIRedItem::UpdateUI(const std::any&) {
    RedItemData* d = nullptr;
    if (id == 0 || !RedItemData::GetData(id, d, false) || !d) return;
    // Recomputes Lock or Unlock from the player's present level, so a tier opens here once the
    // level is reached. AlreadyGet is kept. It has to come before the switch below.
    d->ChangeState(RedItemData::RedState::none);
    SetShown(lockBG, false);
    // An overflow can leave more than 100, so this is not a test for equality.
    const bool full = d->nowProgerss >= 100;
    SetShown(unGetBtn, !full);
    SetShown(GetBtn, full);
    if (engine::Text* t = stateText.Get()) t->text = d->unlockText;
    if (engine::Text* t = getMoneyText.Get()) t->text = General(d->nowGetMoney) + "元";
    if (engine::Image* img = progress.Get()) img->SetFillAmount(d->nowProgerss / 100.f);
    if (engine::Text* t = progressText.Get()) {
        // Only exactly 0 and exactly 100 use the General form; 37.5 or an overflow such as 104
        // goes through Fixed2.
        const bool whole = d->nowProgerss == 0 || d->nowProgerss == 100;
        t->text = (whole ? General(d->nowProgerss) : Fixed2(d->nowProgerss)) + "%";
    }
    // Overrides the buttons chosen above by progress alone: a locked tier at 100 percent shows
    // unGetBtn, not GetBtn, and a withdrawn tier shows neither.
    switch (d->state) {
        case RedItemData::RedState::AlreadyGet:
            SetShown(GetBtn, false);
            SetShown(unGetBtn, false);
            break;
        case RedItemData::RedState::Lock:
            SetShown(lockBG, true);
            SetShown(unGetBtn, true);
            SetShown(GetBtn, false);
            if (engine::Text* t = stateText.Get())
                t->text = "达到" + std::to_string(d->unlockLevel) + "级解锁";
            break;
        case RedItemData::RedState::none:
            engine::Log::Info("玩蛇呢");
            break;
        case RedItemData::RedState::Unlock:
            break;
    }
}

void UIRedItem::Get() {
    AudioManager::Instance().Play(Const::Sound_click);
    // One withdrawal at a time: a second press before the answer would ask the server to pay the tier again.
    const RedItemData* d = data();
    if (!d || d->state == RedItemData::RedState::AlreadyGet || pending()) return;
    if (UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>()) guide->CloseOnlyGuideView();
    GameData& gd = GameData::Instance();
    auto& flags = gd.playerInfo.guiBList;
    // Moves the guide on once, at the first withdrawal press; the size test covers a list with
    // fewer than three flags.
    if (flags.size() > 2 && !flags[2]) {
        flags[2] = true;
        gd.Save();
        if (UIGuidePanel* guide = UIManager::GetBase<UIGuidePanel>()) {
            guide->ToNextGuide();
            guide->ShowWithHand(true);
        }
        if (UIRedPanel* page = UIManager::GetBase<UIRedPanel>()) page->isGui = true;
    }
    WeChatContral& wc = WeChatContral::Instance();
    wc.PushHbSpeed();
    engine::Handle<UIRedItem> self(this);
    // Copied because Init may bind the row to another tier before the answer arrives.
    const int tier = id;
    wc.Withdraw(std::to_string(tier), [self, tier](bool ok) {
        UIRedItem* row = self.Get();
        // The answer belongs to its tier even when the row has gone or shows another tier by now.
        WithdrawResult(tier, row && row->id == tier ? row : nullptr, ok);
    });
}

void UIRedItem::WithdrawResult(int tier, UIRedItem* row, bool ok) {
    engine::Log::Info(std::string("提现结果：") + (ok ? "True" : "False"));
    GameData& gd = GameData::Instance();
    // A failure leaves the tier's record as it was, so the player can press again. CommitTimes
    // only picks the message: 11 or more gives the daily-limit text.
    if (!ok) {
        Toast(gd.playerInfo.CommitTimes > 10 ? "今日提现次数已达上限，请明天再来" : "提现失败");
        return;
    }
    auto& tiers = PlayUtil::Instance().play.redItemDatas;
    // Found again by id, as the answer comes later and does not depend on a row being there.
    auto it = tiers.find(tier);
    if (it == tiers.end()) return;
    RedItemData* d = &it->second;
    // A second success for the same tier stops here, before the count, the analytics and the task
    // progress.
    if (d->state == RedItemData::RedState::AlreadyGet) {
        engine::Log::Warning("提现: 第" + std::to_string(tier) + "档已经提现过, 这次成功不再计数");
        return;
    }
    if (WeChatContral::PaidBefore(std::to_string(tier))) {
        // The server paid this tier before (a reinstall): the tier is withdrawn, but nothing new was paid.
        engine::Log::Warning("提现: 第" + std::to_string(tier) + "档服务器早已付过, 只标记为已提现");
        // This path skips CommitTimes, the task progress and the success message, but still saves
        // the state and redraws.
        d->ChangeState(RedItemData::RedState::AlreadyGet);
        RedItemData::SaveData(*d, false);
        PlayUtil::SavePlayData();
        ShowWithdrawn(row);
        return;
    }
    gd.playerInfo.CommitTimes += 1;
    gd.Save();
    // Set before SaveData, which recomputes the state: AlreadyGet is final and survives that,
    // while Unlock would be worked out anew.
    d->ChangeState(RedItemData::RedState::AlreadyGet);
    // Tier, unlock level, amount and battle level joined by underscores: tier 2, level 5, 3 yuan
    // at battle level 12 gives "2_5_3_12".
    gd.SaveMai("withdraw", std::to_string(d->id) + "_" + std::to_string(d->unlockLevel) + "_" +
                               General(d->nowGetMoney) + "_" +
                               std::to_string(PlayUtil::Instance().play.FightLevel));
    RedItemData::SaveData(*d, false);
    PlayUtil::SavePlayData();
    TaskItemData::AddNowNum(TaskItemData::TaskType::AchievementGetMoney, 1);
    Toast("提现成功");
    ShowWithdrawn(row);
}

void UIRedItem::ShowWithdrawn(UIRedItem* row) {
    if (row) row->UpdateUI();
    // This event follows 0.2 seconds later, while MainEvent goes out at once. The task captures
    // nothing, so it does not need the row to exist by then.
    TimerSystem::Instance()->AddTimeTask([] { EventSystem::Broadcast(Const::RedReflashEventForSet); }, 0.2f,
                                         1, false, PETimeUnit::Second);
    EventSystem::Broadcast(Const::MainEvent);
}
