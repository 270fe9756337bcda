/*
 * Draws one quota row and carries its withdrawal from the press to the booking. UpdateUI redraws
 * from the live record in PlayUtil, so the row itself keeps little more than the quota id and the
 * state of the count-up. Withdraw sends the quota's current key through WeChatContral;
 * WithdrawResult books the answer by quota id and key, because the row may be gone or bound to
 * another quota by then.
 */
#include "xiake/features/BonusItem.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/features/BonusItemData.h"
#include "xiake/features/FeatureWidgets.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"

using namespace feature_widgets;

namespace {
// The longest float takes 45 characters here: a sign, 39 digits, the point, three decimals and the
// terminator. The buffer of 48 holds it.
std::string ThreeDecimals(float v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", double(v));
    return buf;
}
}  // namespace

void BonusItem::Awake() {
    Bind(getBtn, this, &BonusItem::Withdraw);
    Bind(unGetBtn, this, &BonusItem::Withdraw);
    EventSystem::Register(Const::BonusAddProgressEvent, EventHandler(this, &BonusItem::AddProgress));
}

// Looks the record up without making one, unlike GetData, so a progress event on an unbound row
// creates nothing.
BonusItemData* BonusItem::data() const {
    auto& quotas = PlayUtil::Instance().play.bonusItemDatas;
    auto it = quotas.find(id);
    return it == quotas.end() ? nullptr : &it->second;
}

// A quota with no key left counts as not pending, which lets Withdraw go on to its message about
// used-up keys.
bool BonusItem::pending() const {
    const std::string key = BonusItemData::GetKeyStrWithID(id);
    return !key.empty() && WeChatContral::Instance().IsWithdrawing(key);
}

void BonusItem::Init(int quotaId) {
    id = quotaId;
    const EventHandler redraw(this, &BonusItem::UpdateUI);
    // A pooled row is bound repeatedly; cancelling first keeps a second binding from adding a
    // second redraw.
    EventSystem::Cancel(Const::BonusReflashEvent, redraw);
    EventSystem::Register(Const::BonusReflashEvent, redraw);
    BonusItemData* d = nullptr;
    BonusItemData::GetData(id, d, true);
    UpdateUI();
}

void BonusItem::UpdateUI(const std::any&) {
    BonusItemData* d = nullptr;
    // Passing false rebuilds the bands and the amount from the config at each redraw, while
    // progress and the withdrawal count stay as stored.
    if (id == 0 || !BonusItemData::GetData(id, d, false) || !d) return;
    const float p = d->progress;
    SetShown(getBtn, p >= 100);
    SetShown(unGetBtn, p < 100);
    if (engine::Text* t = numText.Get()) t->text = NumberText::General(d->winNum) + "元";
    if (engine::Text* t = winNumText.Get()) t->text = NumberText::General(d->winNum) + "元奖励进度";
    if (engine::Image* img = progress.Get()) engine::UITweens::DOFillAmount(img, p / 100.f, kFillTime);

    // The first drawing starts at its target, so the text does not count up from -1.
    if (oldFlo < 0) oldFlo = p;
    // Stops a count still running, which would go on writing to the same text.
    countTween.Kill();
    engine::Handle<engine::Text> text = progressText;
    const bool whole = p == 0 || p == 100;
    countTween = engine::Tweens::Float(oldFlo, p, kCountTime, [text, whole](float v) {
                     if (engine::Text* t = text.Get())
                         t->text = (whole ? NumberText::General(v) : ThreeDecimals(v)) + "%";
                 }).SetTarget(gameObject());
    // At 0 and 100 the new value is taken at once; in between it waits for the end of the count.
    // While 20 counts to 35, oldFlo is still 20.
    if (whole) {
        oldFlo = p;
    } else {
        engine::Handle<BonusItem> self(this);
        countTween.OnComplete([self, p] {
            if (BonusItem* row = self.Get()) row->oldFlo = p;
        });
    }
}

void BonusItem::AddProgress(const std::any&) {
    if (BonusItemData* d = data()) {
        d->Addprogress();
        UpdateUI();
    }
}

void BonusItem::Withdraw() {
    PlayClick();
    BonusItemData* d = data();
    if (!d || d->progress < 100 || pending()) return;
    const std::string key = BonusItemData::GetKeyStrWithID(id);
    if (key.empty()) {
        // Every key of the quota is used: the server could not pay it, so nothing is asked.
        engine::Log::Warning("分红额度 " + std::to_string(id) + " 的提现次数已用完");
        Toast("该额度提现次数已用完");
        return;
    }
    GameData::Instance().SaveMai("div_withdraw",
                                 std::to_string(d->alreadyGetNum) + "_" + NumberText::General(d->winNum));
    engine::Handle<BonusItem> self(this);
    const int quota = id;
    WeChatContral::Instance().Withdraw(key, [self, quota, key](bool ok) {
        // The row is handed on for redrawing only if it still shows the quota asked for; the
        // booking itself does not need it.
        BonusItem* row = self.Get();
        WithdrawResult(quota, key, row && row->id == quota ? row : nullptr, ok);
    });
}

void BonusItem::WithdrawResult(int quotaId, const std::string& key, BonusItem* row, bool ok) {
    engine::Log::Info(std::string("提现结果：") + (ok ? "True" : "False"));
    GameData& gd = GameData::Instance();
    if (!ok) {
        // The message follows CommitTimes, not the cause of the failure: 10 gives the plain text,
        // 11 the daily limit.
        Toast(gd.playerInfo.CommitTimes <= 10 ? "提现失败" : "今日提现次数已达上限，请明天再来");
        return;
    }
    auto& quotas = PlayUtil::Instance().play.bonusItemDatas;
    auto it = quotas.find(quotaId);
    // Without this test a late success would skip an unpaid key: with alreadyGetNum at 3, an
    // answer for the key at index 2 would raise it to 4 and wipe the progress.
    if (it == quotas.end() || BonusItemData::GetKeyStrWithID(quotaId) != key) {
        engine::Log::Warning("提现: " + key + " 已经提现过, 这次成功不再计数");
        return;
    }
    // A key the server paid before (a reinstall) moves the quota on without counting a new payment.
    const bool paidBefore = WeChatContral::PaidBefore(key);
    if (paidBefore) {
        engine::Log::Warning("提现: " + key + " 服务器早已付过, 只换到下一档");
    } else {
        gd.playerInfo.CommitTimes += 1;
        gd.Save();
    }
    // Must follow the key comparison, as it moves the quota to its next key. It changes the record
    // in memory, hence the save right after it.
    it->second.ResetProgress();
    PlayUtil::SavePlayData();
    if (row) row->UpdateUI();
    if (!paidBefore) Toast("提现成功");
    EventSystem::Broadcast(Const::MainEvent);
}
