/*
 * Runs an envelope from showing through payout to closing. The Show functions store the settings,
 * and Pay works out and credits the amount, either at once for an opened envelope or from
 * OpenBtOnClick for a closed one. money then holds that amount so DoubleBtOnClick can credit it a
 * second time after a video. Closing scales the page out first, and the base class hides it only
 * when that tween completes.
 */
#include "xiake/rewards/HBPanel.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/UITweens.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/PETimeUnit.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/startup/GameCtrl.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/CashPanel.h"
#include "xiake/screens/PageButtons.h"

namespace {
engine::Handle<HBPanel> current;

// Rounds to two decimals: 1.236 becomes 123.6, then 124, then 1.24.
double Round2(double v) {
    return std::round(v * 100) / 100;
}
using page_buttons::OnClick;
using page_buttons::SetShown;
}  // namespace

HBPanel* HBPanel::Instance() {
    return current.Get();
}

void HBPanel::Awake() {
    current = engine::Handle<HBPanel>(this);
    OnClick(openBtn, this, &HBPanel::OpenBtOnClick);
    OnClick(closeBtn, this, &HBPanel::CloseBtOnClick);
    OnClick(exitBtn, this, &HBPanel::CloseBtOnClick);
    OnClick(doubleBtn, this, &HBPanel::DoubleBtOnClick);
    OnClick(cashBtn, this, &HBPanel::CashBtOnClick);
}

void HBPanel::OnDestroy() {
    // The comparison keeps a newer page registered when an older one is destroyed after it.
    if (current.Get() == this) current = {};
}

void HBPanel::HideAll() {
    SetShown(closePanel, false);
    SetShown(openPanel, false);
    for (const auto* b : {&doubleBtn, &closeBtn, &exitBtn}) SetShown(*b, false);
}

// Without fromZero the tween starts from the present scale, which is 0 after an earlier
// ScaleOutAndHide.
void HBPanel::ScaleIn(bool fromZero) {
    if (fromZero) gameObject()->transform().SetLocalScale({0, 0, 0});
    engine::UITweens::DOScale(gameObject(), 1.f, kScaleTime);
}

void HBPanel::ShowLater(const engine::Handle<engine::Button>& b, float seconds) {
    // The lambda copies the handle, so the delayed call does not depend on the reference
    // parameter.
    TimerSystem::Instance()->AddTimeTask([b] { SetShown(b, true); }, seconds, 1, false, PETimeUnit::Second,
                                         engine::Handle<engine::Object>(this));
}

void HBPanel::Show(const std::string& point, const std::string&, bool needOpen, bool _double, bool,
                   const std::string&, Callback action, Callback, float hbnum, float minBei, float maxBei) {
    UIBase::Show();
    // The factors, bei, isDouble and sign must be stored before Pay, which reads them all.
    minB = minBei;
    maxB = maxBei;
    bei = hbnum;
    isDouble = _double;
    sign = point;
    callBack = std::move(action);
    if (engine::GameObject* fh = gameObject()->FindChild("Open/FenHong")) fh->SetActive(false);
    for (const auto* b : {&doubleBtn, &closeBtn, &exitBtn}) SetShown(*b, false);
    SetShown(fenhong, false);
    SetShown(closePanel, needOpen);
    SetShown(openPanel, !needOpen);
    if (needOpen) {
        if (engine::Image* face = fontimg.Get())
            face->sprite = GameData::Instance().playerInfo.isFristJoin ? newPeopleRed : red;
        // A closed envelope can be dismissed only after a delay; its payout waits for
        // OpenBtOnClick.
        ShowLater(closeBtn, kCloseDelay);
    } else {
        if (sign == "fenhong") SetShown(fenhong, true);
        if (isDouble) {
            SetShown(doubleBtn, true);
            SetShown(exitBtn, false);
        }
        Pay();
    }
    ScaleIn(false);
}

void HBPanel::ShowOpen(const std::string& point, Callback action) {
    UIBase::Show();
    // Has to precede Pay, which shows openPanel and perhaps exitBtn; hiding afterwards would blank
    // the page.
    HideAll();
    doublePoint = point;
    callBack = std::move(action);
    ScaleIn(true);
    Pay();
}

void HBPanel::ShowClose(const std::string& point, Callback action) {
    UIBase::Show();
    HideAll();
    sign = point;
    callBack = std::move(action);
    ScaleIn(true);
    ShowLater(closeBtn, kShowCloseDelay);
}

void HBPanel::OpenBtOnClick() {
    isChaPin = false;
    if (engine::ParticleSystem* p = jin.Get()) p->Play();
    if (isDouble) SetShown(doubleBtn, true);
    // Read at the press, so the report after the video carries the level the player had then.
    const std::string level = std::to_string(GameData::Instance().playerInfo.Level);
    // A first join skips the video. The flag is tested before Pay, because Pay clears it.
    if (GameData::Instance().playerInfo.isFristJoin) {
        Pay();
        AdControl::Instance().UMStatistics("open_red_packet", level);
        return;
    }
    engine::Handle<HBPanel> self(this);
    AdControl::Instance().ShowRwAd("level_up_hb_video", [self, level] {
        HBPanel* p = self.Get();
        if (!p) return;
        p->Pay();
        AdControl::Instance().UMStatistics("open_red_packet", level);
    });
}

void HBPanel::ShowTexts() {
    const PlayerInfo& info = GameData::Instance().playerInfo;
    if (engine::Text* t = getMoney.Get()) t->text = "获得" + NumberText::General(money) + "元已存入";
    if (engine::Text* t = nowMoney.Get()) t->text = NumberText::Fixed2(info.Hb) + "元";
}

// Every call credits the player, so it must run once per payout. The amount comes from the first
// case that applies: first join, then the fixed moneyNum, then the factors.
void HBPanel::Pay() {
    SetShown(openPanel, true);
    SetShown(closePanel, false);
    if (doublePoint == "fhhb_double_video")
        if (engine::GameObject* fh = gameObject()->FindChild("Open/FenHong")) fh->SetActive(true);
    GameData& gd = GameData::Instance();
    PlayerInfo& info = gd.playerInfo;
    double amount = 0;
    if (info.isFristJoin) {
        amount = GameCtrl::Instance().themeType == 2 ? kFirstJoinTheme2 : kFirstJoin;
        SetShown(doubleBtn, false);
        // Clearing the flag makes the first-join amount a single payout; later calls take the
        // other branch.
        info.isFristJoin = false;
    } else {
        if (moneyNum != 0) {
            // A fixed amount bypasses minB, maxB, bei and the 0.01 minimum: 1.236 pays 1.24.
            amount = Round2(moneyNum);
        } else {
            amount = 0;
            if (minB != 1 || maxB != 1)
                amount = Round2(engine::Random::Range(float(amount * minB), float(amount * maxB)));
            if (bei != 1) amount = Round2(amount * bei);
            if (amount < 0.01 && bei != 0) amount = 0.01;
        }
        engine::Log::Info("获取随机钱" + NumberText::General(amount));
        if (isDouble)
            if (engine::Button* b = doubleBtn.Get())
                if (engine::Text* label = b->gameObject()->GetComponentInChildren<engine::Text>())
                    label->text = "双倍领取";
    }
    // Set and credited before ShowTexts, which prints both this amount and the new balance.
    money = amount;
    if (sign == "fenhong") AdControl::Instance().UMStatistics("fh_per", NumberText::General(amount));
    gd.AddRedMoney(amount);
    ShowTexts();
    if (engine::Text* t = lastText.Get()) {
        // The pending withdrawal task outranks the level. Otherwise Level 15 shows 5 levels to go,
        // and from Level 21 the text says withdrawal is possible now.
        if (info.isGet3Money)
            t->text = "完成提现任务后可提现";
        else if (info.Level <= 20)
            t->text = std::to_string(20 - info.Level) + "关后可提现";
        else
            t->text = "可立即提现";
    }
    // The exit button appears at once when there is no double on offer or lev is 1; otherwise it
    // waits for the countdown.
    if (!isDouble || info.lev == 1) {
        SetShown(exitBtn, true);
        return;
    }
    daojishi = kCountdown;
    CountDown();
}

// Shows the number, then schedules a single one-second step that calls it again. From 3 it
// displays 3, 2, 1, 0 and reveals exitBtn at 0, three seconds after Pay.
void HBPanel::CountDown() {
    if (engine::Text* t = daoTF.Get()) t->text = std::to_string(daojishi);
    if (daojishi <= 0) {
        SetShown(exitBtn, true);
        return;
    }
    engine::Handle<HBPanel> self(this);
    TimerSystem::Instance()->AddTimeTask(
        [self] {
            if (HBPanel* p = self.Get()) {
                p->daojishi -= 1;
                p->CountDown();
            }
        },
        1, 1, false, PETimeUnit::Second, engine::Handle<engine::Object>(this));
}

void HBPanel::DoubleBtOnClick() {
    // Signs other than "sign" and "wish", including "fenhong", use the level-up video.
    const std::string video = sign == "sign"   ? "qd_video"
                              : sign == "wish" ? "wishing_tree_double_video"
                                               : "level_up_hb_double_video";
    engine::Handle<HBPanel> self(this);
    AdControl::Instance().ShowRwAd(video, [self] {
        HBPanel* p = self.Get();
        if (!p) return;
        AdControl& ad = AdControl::Instance();
        if (p->sign == "sign")
            ad.UMStatistics("daily_double");
        else if (p->sign == "fenhong")
            ad.UMStatistics("fh_double", NumberText::General(p->money));
        else if (p->sign != "wish")
            ad.UMStatistics("open_red_packet_double", std::to_string(GameData::Instance().playerInfo.Level));
        // Credits the same amount again before doubling the figure: after a payout of 5 this adds
        // 5 and the text shows 10. Doubling first would add 10.
        GameData::Instance().AddRedMoney(p->money);
        p->money *= 2;
        SetShown(p->doubleBtn, false);
        p->ShowTexts();
    });
}

void HBPanel::CloseBtOnClick() {
    engine::Log::Info("back");
    Hide();
}

void HBPanel::ScaleOutAndHide() {
    money = 0;
    engine::Handle<HBPanel> self(this);
    engine::UITweens::DOScale(gameObject(), 0.f, kScaleTime).OnComplete([self] {
        // Names the base version on purpose: the override would run callBack again and start
        // another scale-out.
        if (HBPanel* p = self.Get()) p->UIBase::Hide();
    });
}

void HBPanel::Hide() {
    if (engine::ParticleSystem* p = jin.Get()) p->Stop();
    money = 0;
    // money is already 0 when the callback runs, and the page is not yet hidden.
    if (callBack) callBack();
    ScaleOutAndHide();
}

void HBPanel::hideNoCall() {
    ScaleOutAndHide();
}

// Runs callBack itself and then closes with hideNoCall, so the callback fires once; Hide would
// fire it a second time.
void HBPanel::CashBtOnClick() {
    if (callBack) callBack();
    if (GameData::Instance().playerInfo.lev == 1) {
        if (CashPanel* cash = UIManager::GetBase<CashPanel>()) cash->initCall([] {});
    } else {
        UIManager::Show<CashPanel>();
    }
    hideNoCall();
}

void HBPanel::Parameter() {
    engine::Log::Info("后台参数控制");
    // Replaces whatever callback the last Show stored, so the next Hide runs an empty one.
    callBack = [] {};
}
