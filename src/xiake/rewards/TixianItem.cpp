/*
 * Draws one cash-out row from its config and its stored record, and answers the row's two buttons.
 * InitItem picks the current stage, steps past a met stage by calling itself, then compares the
 * coin balance with the price; it leaves the outcome in isMan and isFu, which tiBtClick reads. The
 * button callbacks change the player record, save it and broadcast Const::TixianEvent, on which
 * the list runs InitItem again. They carry the row id and look the record up again when the answer
 * comes.
 */
#include "xiake/rewards/TixianItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/TixianData.h"
#include "xiake/rewards/TixianPanel.h"
#include "xiake/screens/PageButtons.h"

namespace {
using NumberText::General;
constexpr int64_t kDayMillis = 24LL * 3600 * 1000;

using page_buttons::SetShown;
using page_buttons::Toast;
// A condition mark: its first child shows when met, its second when not.
void Mark(const engine::Handle<engine::RectTransform>& h, bool met) {
    engine::RectTransform* rt = h.Get();
    if (!rt) return;
    engine::GameObject* go = rt->gameObject();
    if (go->childCount() > 0) go->child(0)->SetActive(met);
    if (go->childCount() > 1) go->child(1)->SetActive(!met);
}
void HideMarks(const engine::Handle<engine::RectTransform>& h) {
    engine::RectTransform* rt = h.Get();
    if (!rt) return;
    for (size_t i = 0; i < rt->gameObject()->childCount() && i < 2; ++i)
        rt->gameObject()->child(i)->SetActive(false);
}
// The cast cuts the fraction off, so 0.456 reads "45%" and "100%" appears only at a full 1.
std::string Percent(float fill) {
    return std::to_string(int(fill * 100)) + "%";
}
// The pointer aims into txDic itself, so a write through it changes the player record directly.
TixianData* Record(int id) {
    auto& list = GameData::Instance().playerInfo.txDic;
    for (TixianData& d : list)
        if (d.id == id) return &d;
    return nullptr;
}
}  // namespace

void TixianItem::Awake() {
    page_buttons::OnClick(signBt, this, &TixianItem::signBtClick);
    page_buttons::OnClick(tiBt, this, &TixianItem::tiBtClick);
    // The greyed withdraw button answers too: the first visit's guide points at it before any row can pay.
    if (engine::GameObject* grey = txHui.Get())
        if (auto* b = grey->GetComponent<engine::Button>())
            page_buttons::OnClick(engine::Handle<engine::Button>(b), this, &TixianItem::tiBtClick);
}

TixianData* TixianItem::tiData() const {
    if (rowId_ == 0) return nullptr;
    if (TixianData* d = Record(rowId_)) return d;
    // A row added to the sheet after the list was filled starts with a record of its own.
    GameData::Instance().playerInfo.txDic.emplace_back(rowId_);
    return &GameData::Instance().playerInfo.txDic.back();
}

int TixianItem::Coins(int id) {
    return id == 3 ? 3000 : id == 4 ? 4000 : 0;
}

void TixianItem::Stage(float value, int target) {
    // A target of 0 or less counts as full, which also avoids dividing by zero.
    float fill = target > 0 ? value / float(target) : 1.f;
    // This absorbs float rounding and caps overshoot too: level 12 against target 10 gives 1.2 and
    // is shown as 100%, not 120%.
    if (fill > 0.999f) fill = 1;
    if (engine::Image* img = proImg1.Get()) img->SetFillAmount(fill);
    if (engine::Text* t = proTF1.Get()) t->text = Percent(fill);
}

void TixianItem::InitItem(const TixianConfig& config) {
    tiConfig = config;
    // Must be set before tiData() below, which finds the record by this id.
    rowId_ = config.Id();
    isMan = isFu = isLast = false;
    // The row's withdrawal may still wait from an earlier showing: the bridge knows.
    const int coins = Coins(rowId_);
    isClick = coins > 0 && WeChatContral::Instance().IsWithdrawing(std::to_string(coins));
    TixianData* data = tiData();
    HideMarks(root);
    HideMarks(root1);
    SetShown(txHui, true);
    SetShown(root1, true);
    SetShown(tiBt, false);
    SetShown(signBt, false);

    const auto& kinds = config.renType();
    const int stages = int(kinds.size());
    // curPro may stand one past the end after the last stage was met. With 3 stages, moveOn raises
    // 2 to 3, the nested call brings it back to 2 and sets isLast, and isLast then stops moveOn
    // from stepping again. Without it the recursion would not end.
    if (stages > 0 && data->curPro >= stages) {
        data->curPro = stages - 1;
        isLast = true;
    }
    const int k = data->curPro;
    // An index outside the configured lists gives kind 0, a row without a stage, or target 0,
    // which any count from 0 up meets.
    const int kind = k >= 0 && k < stages ? kinds[size_t(k)] : 0;
    const int target = k >= 0 && size_t(k) < config.renNum().size() ? config.renNum()[size_t(k)] : 0;
    const PlayerInfo& info = GameData::Instance().playerInfo;
    engine::Text* tip = tipTF.Get();
    // On true the nested InitItem has already drawn the whole row for the next stage. The caller
    // must return at once, or it would draw over that with the old kind and target.
    auto moveOn = [&](bool met) {
        if (!met || isLast) return false;
        data->curPro += 1;
        InitItem(config);
        return true;
    };

    // No stage to meet: the row depends on coins alone, so isFu is true from the start.
    if (kind == 0) {
        if (tip) tip->text = config.firStr();
        isFu = true;
        if (engine::RectTransform* rt = item.Get()) rt->anchoredPosition.y = kPlainHeight;
        SetShown(next, false);
    } else {
        if (engine::RectTransform* rt = item.Get()) rt->anchoredPosition.y = kStageHeight;
        SetShown(next, true);
        const std::string goal = "/" + std::to_string(target);
        if (kind == 1) {
            SetShown(root1, false);
            // A withdrawn row shows target over target, whatever the stored sign count is.
            if (data->isGet) {
                if (tip) tip->text = "连续签到" + std::to_string(target) + goal;
                isFu = true;
                SetShown(root1, true);
            } else {
                // Counts full 24-hour spans since the last sign, not calendar days: 30 hours give
                // 1, 50 hours give 2. The absolute value treats a clock that was set back like one
                // that moved ahead.
                const int64_t days =
                    std::llabs((GameClock::GetGameTime() - data->signTime).count()) / kDayMillis;
                // Two full days without a sign break the streak, but a streak that has reached its
                // target is kept. The count is not cleared between stages, so a later sign-in
                // stage goes on from it.
                if (days >= 2 && data->sign < target) data->sign = 0;
                // Signed today: one sign a day. A later day lets the row sign again.
                if (engine::Button* b = signBt.Get()) b->SetInteractable(days != 0);
                if (tip) tip->text = "连续签到" + std::to_string(data->sign) + goal;
                isFu = data->sign >= target;
                Stage(float(data->sign), target);
                if (moveOn(isFu)) return;
                SetShown(signBt, true);
            }
        } else if (kind == 2) {
            if (tip) tip->text = "累计通关" + std::to_string(info.Level) + goal;
            isFu = info.Level >= target;
            Stage(float(info.Level), target);
            if (moveOn(isFu)) return;
        } else if (kind == 3) {
            if (tip) tip->text = "等级达到" + std::to_string(info.lev) + goal;
            isFu = info.lev >= target;
            Stage(float(info.lev), target);
            if (moveOn(isFu)) return;
        }
    }

    // The price in coins: a redNum of 0.5 asks for 5000.
    const float need = config.redNum() * kCoinsPerYuan;
    if (engine::Text* t = monTF.Get()) t->text = General(config.redNum()) + "元";
    if (data->isGet) {
        if (engine::Image* img = proImg.Get()) img->SetFillAmount(1);
        if (engine::Image* img = proImg1.Get()) img->SetFillAmount(1);
        if (engine::Text* t = proTF.Get()) t->text = "100%";
        if (engine::Text* t = proTF1.Get()) t->text = "100%";
        SetShown(txHui, false);
        SetShown(signBt, false);
        isMan = true;
    } else {
        // A price of 0 counts as covered.
        float r = need > 0 ? info.Hb / need : 1.f;
        // From just under the full price the row counts as paid up: 2998 of 3000 coins is 0.9993
        // and becomes 1. The balance can therefore fall slightly below zero on withdrawal, which
        // the answer in tiBtClick levels out.
        if (r > 0.999f) r = 1;
        const float fill = std::min(r, 1.f);
        if (engine::Image* img = proImg.Get()) img->SetFillAmount(fill);
        if (engine::Text* t = proTF.Get()) t->text = Percent(fill);
        if (engine::Text* t = needTF.Get()) t->text = General(need);
        isMan = r >= 1;
        // While coins are short, a row priced at 20 is shown without its stage, undoing the text,
        // sign button and height set above.
        if (!isMan && config.redNum() == 20) {
            if (tip) tip->text = config.firStr();
            SetShown(signBt, false);
            if (engine::RectTransform* rt = item.Get()) rt->anchoredPosition.y = kPlainHeight;
            SetShown(next, false);
        }
        if (isMan && isFu) SetShown(tiBt, true);
    }
    Mark(root, isMan);
    Mark(root1, isFu);
    // Reached on each refresh that ends with both conditions met, withdrawn rows included, so
    // these calls repeat.
    if (isMan && isFu) {
        GameData& gd = GameData::Instance();
        if (rowId_ == 3) gd.SaveOneMai("can_no_03", "");
        if (rowId_ == 4) gd.SaveOneMai("can_two_03", "");
        if (rowId_ == 5) gd.SaveOneMai("two", "");
    }
}

void TixianItem::signBtClick() {
    AudioManager::Instance().Play(Const::Sound_click);
    const int id = rowId_;
    // Only the id is captured, so the sign is counted even if the row has gone by the time the
    // callback runs.
    AdControl::Instance().ShowRwAd("withdraw_video", [id] {
        TixianData* data = Record(id);
        if (!data) return;
        data->sign += 1;
        GameData& gd = GameData::Instance();
        const std::string sign = std::to_string(data->sign);
        if (id == 4) gd.SaveOneMai("two_03_video", sign);
        if (id == 5) gd.SaveOneMai("two_video", sign);
        if (id == 6) {
            gd.SaveOneMai("twenty_video", sign);
            // Holds from the 14th sign on.
            if (data->sign > 13) gd.SaveOneMai("twenty", "");
        }
        // Set together with the count before the broadcast: the refreshed row then finds 0 days
        // passed and disables the sign button.
        data->signTime = GameClock::GetGameTime();
        gd.Save();
        EventSystem::Broadcast(Const::TixianEvent);
    });
}

void TixianItem::tiBtClick() {
    // Reached from the greyed button as well; the list is told, so that it can take the
    // first-visit guide down and allow scrolling.
    if (!isMan || !isFu) {
        Toast("条件尚未达成");
        if (TixianPanel* list = gameObject()->GetComponentInParent<TixianPanel>()) list->GuideTried();
        return;
    }
    if (tiConfig.redNum() == 2) {
        Toast("名额已用完");
        return;
    }
    const int coins = Coins(rowId_);
    // isClick covers this row's own request; the bridge check covers one for the same amount that
    // was started elsewhere.
    if (isClick || (coins > 0 && WeChatContral::Instance().IsWithdrawing(std::to_string(coins)))) return;
    isClick = true;
    if (coins == 0) return;
    GameData::Instance().SaveMai("zero_three", std::to_string(GameData::Instance().playerInfo.Level));
    WeChatContral& wc = WeChatContral::Instance();
    // The coin report goes out ahead of the withdrawal, which does not wait for its answer; the
    // result is only logged.
    wc.PushCoins(coins, kMaxLv, [](bool ok) {
        if (ok) engine::Log::Info("提交红包币成功");
    });
    engine::Handle<TixianItem> self(this);
    const int id = rowId_;
    wc.Withdraw(std::to_string(coins), [self, id, coins](bool ok) {
        TixianItem* row = self.Get();
        // The row object may be gone or show another config by now, so only a row still bound to
        // this id is released.
        if (row && row->rowId_ == id) row->isClick = false;
        engine::Log::Info(std::string("提现结果：") + (ok ? "True" : "False"));
        GameData& gd = GameData::Instance();
        PlayerInfo& info = gd.playerInfo;
        gd.SaveOneMai(id == 3 ? "no_03" : "two_03", "");
        if (ok) {
            bool& paid = coins == 3000 ? info.getThree : info.getFour;
            // The flag lets each amount be deducted once: with 3500 coins the first success for
            // 3000 leaves 500, and a repeated success takes nothing more.
            if (!paid) {
                paid = true;
                info.Hb -= float(coins);
            }
            if (info.Hb < 0) info.Hb = 0;
            engine::Log::Info("lllll" + General(info.Hb));
        }
        if (TixianData* data = Record(id)) data->isGet = true;
        // Read before getGui is set on the next line; afterwards it would be false every time and
        // the list's back-button guide would not appear.
        const bool first = !info.getGui;
        info.getGui = true;
        // Kept at once: a later crash must not let the same coins be withdrawn again.
        gd.Save();
        EventSystem::Broadcast(Const::TixianEvent, first);
        Toast(ok ? "提现成功" : "提现失败");
    });
}
