/*
 * Derives the page from one chosen amount. MonyButton stores the choice and its task line,
 * ChangeType turns the choice and the player's data into isShowTi and a refusal message, and
 * MoneyFly either floats that message or asks WeChatContral to withdraw. The answer comes back
 * through WithdrawResult, which deducts the coins, saves, and records a paid amount 4 or 5. Both
 * waiting (request pending) and isc (just succeeded) must be false before another withdrawal
 * starts. Callbacks reach the page through a handle, because it may be gone by the time they run.
 */
#include "xiake/rewards/CashPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/features/FeatureUtil.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/PETimeUnit.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/ui/widgets/CameraAuto.h"
#include "xiake/screens/PageButtons.h"

namespace {
using page_buttons::SetShown;
// Buttons with too few children are skipped, so not every amount needs the same markers in the
// scene.
void ChildShown(const engine::Handle<engine::Button>& b, size_t i, bool on) {
    engine::Button* button = b.Get();
    if (button && button->gameObject()->childCount() > i) button->gameObject()->child(i)->SetActive(on);
}
PlayerInfo& Info() {
    return GameData::Instance().playerInfo;
}
std::string LevelText() {
    return std::to_string(Info().Level);
}
}  // namespace

// Amounts count from 1 and the table from 0: n = 4 reads kCoins[3], 3000. A number outside 1 to 6
// gives 0.
int CashPanel::Coins(int n) {
    static constexpr int kCoins[] = {500000, 1000000, 2000000, 3000, 100000, 200000};
    return n >= 1 && n <= 6 ? kCoins[n - 1] : 0;
}

void CashPanel::Start() {
    engine::Handle<CashPanel> self(this);
    auto bind = [&](const engine::Handle<engine::Button>& b, std::function<void(CashPanel&)> fn) {
        if (engine::Button* button = b.Get())
            button->onClick.AddListener(this, [self, fn] {
                if (CashPanel* p = self.Get()) fn(*p);
            });
    };
    bind(backBtn, [](CashPanel& p) {
        AudioManager::Instance().Play(Const::Sound_click);
        p.Hide();
    });
    // n is captured by value, so each button keeps its own number after the loop ends.
    for (int n = 1; n <= 6; ++n) bind(amounts[size_t(n - 1)], [n](CashPanel& p) { p.MonyButton(n); });
    bind(can, [](CashPanel& p) { p.MoneyFly(); });
    bind(sign, [](CashPanel& p) { p.OnLogin(); });
    bind(signBt, [](CashPanel& p) { p.SignBtOnClick(); });
    // The shift is relative to the scene's position, so running it again would move both elements
    // down another 60 units.
    if (CameraAuto::isDown) {
        if (engine::RectTransform* rt = top.Get()) rt->anchoredPosition.y -= kTallShift;
        if (engine::Button* b = backBtn.Get())
            if (auto* rt = b->gameObject()->GetComponent<engine::RectTransform>())
                rt->anchoredPosition.y -= kTallShift;
    }
}

void CashPanel::ShowLoginState() {
    const bool in = WeChatContral::Instance().mWexinIsLogin.Value();
    if (!in) engine::Log::Info("没有登陆");
    SetShown(can, in);
    SetShown(sign, !in);
}

void CashPanel::Show() {
    // Drops the callback of an earlier initCall, so a plain Show does not run it on hiding.
    callB = {};
    Updateui();
    GameData::Instance().SaveMai("withdrawp", "");
    AdControl::Instance().UMStatistics("withdrawu");
    ShowLoginState();
    UIBase::Show();
}

void CashPanel::Hide() {
    // The callback runs before the base class hides the page.
    if (callB) callB();
    UIBase::Hide();
}

void CashPanel::initCall(std::function<void()> call) {
    // Show has to come first because it clears callB; storing the callback before it would lose
    // it.
    Show();
    callB = std::move(call);
}

// The two payable amounts are recorded in different places: amount 4 by the player flag
// isGet3Money, amount 5 by the withdraw history. Other amounts never count as taken.
bool CashPanel::Taken(int n) {
    if (n == 4) return Info().isGet3Money;
    return n == 5 && GameData::Instance().GetWithdrawHistory(std::to_string(n)) == 1;
}

// n indexes the array without a check and must be 1 to 6. Child 2 replaces child 3 as the button's
// marker.
void CashPanel::MarkTaken(int n) {
    engine::Handle<engine::Button>& button = amounts[size_t(n - 1)];
    if (engine::Button* b = button.Get()) b->SetInteractable(false);
    ChildShown(button, 2, true);
    ChildShown(button, 3, false);
}

// Resets the choice to the next open amount: 4 until it has been paid, then 5. ChangeType goes
// last because it judges the choice that MonyButton has just stored.
void CashPanel::Updateui() {
    if (Info().isGet3Money) {
        MonyButton(5);
        CashSuccefull();
    } else {
        MonyButton(4);
    }
    if (Taken(5)) MarkTaken(5);
    ShowBalance();
    ChangeType();
}

void CashPanel::ShowBalance() {
    const float hb = Info().Hb;
    if (engine::Text* t = balanceText.Get()) t->text = NumberText::General(hb);
    // The integer division drops the part below 0.01 yuan before formatting, so the figure is
    // never rounded up: 12345 coins give 123, shown as 1.23.
    if (engine::Text* t = monTF.Get())
        t->text = "≈" + NumberText::Fixed2(double(int64_t(hb) / 100) / 100.0) + "元";
}

void CashPanel::MonyButton(int n) {
    chooseType = n;
    SetTaskGetMoney(n);
    // Child 1 is shown on every amount except the chosen one.
    for (int i = 1; i <= 6; ++i) ChildShown(amounts[size_t(i - 1)], 1, i != n);
    monyType = n == 4 ? 1 : 2;
}

void CashPanel::CashSuccefull() {
    MarkTaken(4);
}

// Hides the sign-in button first, so it reappears only for amount 5. The task box stays up only
// for amounts 4 and 5.
void CashPanel::SetTaskGetMoney(int n) {
    SetShown(signBt, false);
    const PlayerInfo& info = Info();
    if (n == 4 || n == 5) {
        SetShown(tiBox, true);
        SetShown(t1, true);
        SetShown(t2, false);
    }
    if (n == 4) {
        // Passed levels are one less than Level: at Level 6 this reads 5/5, which is also the
        // first level that meets the Level > kLevels test in ChangeType.
        if (engine::Text* t = t1.Get())
            t->text = "累积通关5关：目前" + std::to_string(info.Level - 1) + "/" + std::to_string(kLevels);
    } else if (n == 5) {
        if (engine::Text* t = t1.Get())
            t->text = "连续签到10天：目前" + std::to_string(info.tiSign) + "/" + std::to_string(kStreak);
        SetShown(signBt, true);
        // One sign-in a day: the button is dead while the stored date equals today.
        if (engine::Button* b = signBt.Get()) b->SetInteractable(info.tiSignTime != FeatureUtil::Today());
    } else {
        SetShown(tiBox, false);
    }
}

// Starts from a refusal, which only amounts 4 and 5 can lift. With 3000 coins and amount 4, Level
// 5 gives the unfinished-task message and Level 6 clears isShowTi. When withdrawal is possible,
// the message text is left as it was.
void CashPanel::ChangeType() {
    isShowTi = true;
    const PlayerInfo& info = Info();
    const bool coins = info.Hb >= float(Coins(chooseType));
    std::string message;
    switch (chooseType) {
        case 4:
            if (Taken(4))
                message = "名额已用完";
            else if (coins && info.Level > kLevels)
                isShowTi = false;
            else
                message = coins ? "请先完成任务" : "余额不足";
            break;
        case 5:
            if (Taken(5))
                message = "名额已用完";
            else if (coins && info.tiSign == kStreak)
                isShowTi = false;
            else if (coins)
                message = info.isGet3Money ? "请先完成任务" : "请先提现上一档额度";
            else
                message = "余额不足";
            break;
        default:
            message = coins ? "请先提现上一档额度" : "余额不足";
            break;
    }
    if (!message.empty())
        if (engine::Text* t = money.Get()) t->text = message;
}

// Chains the tweens by completion: rise 50 units in 1 s, fade out in 0.5 s, drop back to the
// starting point in 0.1 s, then deactivate. Each step resolves the handle again because the text
// may have been destroyed during the one before.
void CashPanel::FlyMessage() {
    engine::Text* t = money.Get();
    if (!t) return;
    engine::GameObject* go = t->gameObject();
    go->SetActive(true);
    const engine::Vector3 at = go->transform().localPosition();
    engine::Handle<engine::Text> text(t);
    engine::UITweens::DOLocalMove(go, {at.x, at.y + kRise, at.z}, kRiseTime).OnComplete([text, at] {
        engine::Text* m = text.Get();
        if (!m) return;
        engine::UITweens::DOFade(m, 0, kFadeTime).OnComplete([text, at] {
            engine::Text* m2 = text.Get();
            if (!m2) return;
            engine::UITweens::DOLocalMove(m2->gameObject(), at, kDropTime).OnComplete([text] {
                engine::Text* m3 = text.Get();
                if (!m3) return;
                m3->gameObject()->SetActive(false);
                // Brings the alpha back to 1 after the fade, otherwise the next message would fly
                // unseen.
                engine::UITweens::DOFade(m3, 1, kFadeTime);
            });
        });
    });
}

void CashPanel::MoneyFly(int) {
    // One withdrawal at a time, whatever amount: each success takes its coins.
    if (isc || waiting) return;
    // The choice may have changed since the last check: what is withdrawn is what is chosen now.
    ChangeType();
    if (isShowTi) {
        FlyMessage();
        return;
    }
    // Fixed here and carried to WithdrawResult, so choosing another amount while the request is
    // pending does not change what is marked and deducted.
    const int amount = chooseType;
    const int coins = Coins(amount);
    WeChatContral& wc = WeChatContral::Instance();
    if (wc.IsWithdrawing(std::to_string(coins))) return;  // the coin list withdraws the same coins
    GameData::Instance().SaveMai("zero_three", LevelText());
    wc.PushCoins(coins, kMaxLv, [](bool ok) {
        if (ok) engine::Log::Info("提交红包比成功");
    });
    engine::Handle<CashPanel> self(this);
    // waiting takes the value Withdraw returns, so a false leaves the page free for another try.
    waiting = wc.Withdraw(std::to_string(coins), [self, amount](bool ok) {
        engine::Log::Info(std::string("提现结果：") + (ok ? "True" : "False"));
        if (CashPanel* p = self.Get()) p->WithdrawResult(amount, ok);
    });
}

void CashPanel::WithdrawResult(int amount, bool ok) {
    // Cleared for both outcomes; after a failure the player can retry at once, since isc is set
    // only on success.
    waiting = false;
    if (!ok) {
        if (engine::Text* t = money.Get()) t->text = "提现失败";
        FlyMessage();
        return;
    }
    isc = true;
    AdControl::Instance().UMStatistics("withdraw", LevelText());
    if (engine::Text* t = money.Get()) t->text = "提现成功";
    FlyMessage();
    GameData& gd = GameData::Instance();
    // What was paid is marked: amount 4 opens amount 5, amount 5 is used up.
    if (amount == 4) {
        gd.SetGetMoney();
        MonyButton(5);
        CashSuccefull();
    } else if (amount == 5) {
        engine::PlayerPrefs::SetInt(std::to_string(amount) + "tx", 1);
        MarkTaken(5);
    }
    SetShown(can, true);
    SetShown(sign, false);
    // Never below what is held: other withdrawals may have taken coins meanwhile.
    float& hb = gd.playerInfo.Hb;
    // Uses the paid amount, not chooseType, which is already 5 once amount 4 has been paid.
    // Holding 3200 coins, 3000 paid leaves 200; holding 2500 leaves 0.
    hb = std::max(0.f, hb - float(Coins(amount)));
    gd.Save();
    ShowBalance();
    isShowTi = true;
    engine::Handle<CashPanel> self(this);
    // Releases isc after kUnlock seconds, so quick repeated presses after a success do not start a
    // second withdrawal.
    TimerSystem::Instance()->AddTimeTask(
        [self] {
            if (CashPanel* p = self.Get()) p->isc = false;
        },
        kUnlock, 1, false, PETimeUnit::Second, engine::Handle<engine::Object>(this));
}

// The day is counted in the video's callback, not at the press. Player data is updated and saved
// there even if the page has gone; only the button and the text depend on the handle.
void CashPanel::SignBtOnClick() {
    const std::string today = FeatureUtil::Today();
    if (Info().tiSignTime == today) return;
    engine::Handle<CashPanel> self(this);
    AdControl::Instance().ShowRwAd("ten_qd_video", [self] {
        GameData& gd = GameData::Instance();
        PlayerInfo& info = gd.playerInfo;
        AdControl::Instance().UMStatistics("ten_video" + info.tiSignTime);
        info.tiSignTime = FeatureUtil::Today();
        CashPanel* p = self.Get();
        // The count stops at kStreak, which matters because ChangeType tests for exactly that
        // value.
        if (info.tiSign < kStreak) {
            if (engine::Button* b = p ? p->signBt.Get() : nullptr) b->SetInteractable(false);
            info.tiSign += 1;
        }
        gd.Save();
        if (engine::Text* t = p ? p->t1.Get() : nullptr)
            t->text = "连续签到10天：目前" + std::to_string(info.tiSign) + "/" + std::to_string(kStreak);
    });
}

void CashPanel::OnLogin() {
    AudioManager::Instance().Play(Const::Sound_click);
    engine::Handle<CashPanel> self(this);
    WeChatContral::Instance().Login([self](bool ok) {
        CashPanel* p = self.Get();
        if (!ok || !p) return;
        // Refreshes the choice and balance for the logged-in player. After a failed login the
        // callback returns early and the sign button stays as it is.
        p->Updateui();
        SetShown(p->sign, false);
        SetShown(p->can, true);
    });
}

// Changes the choice without running ChangeType, so isShowTi and the message stay as they were
// until MoneyFly or Updateui checks again. The flag is set in memory and not saved here.
void CashPanel::UpdateList() {
    if (GameData::Instance().GetWithdrawHistory("1") == 1) {
        MonyButton(5);
        CashSuccefull();
        GameData::Instance().playerInfo.isGet3Money = true;
    } else {
        MonyButton(4);
    }
}
