/*
 * Runs the daily sign-in and the claiming of online-time rewards. A sign-in passes from the button
 * to the rewarded video, whose end broadcasts SignEvent; OnSignVideo then opens the popup, and
 * only its callback, AfterSign, records the day. An online claim goes from ZaiBtOnClick through
 * the same popup to AfterOnlineClaim. Progress lives in PlayerInfo, and each of the two callbacks
 * saves it before the looks are redrawn.
 */
#include "xiake/features/SignPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/features/FeatureUtil.h"
#include "xiake/features/OnLineItem.h"
#include "xiake/features/SignItemScript.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/screens/MyMainPage.h"

namespace {
const engine::Color kSignedGrey{0.7f, 0.7f, 0.7f, 1};

MyMainPage* MainPage() {
    return GameManager::Instance().mainPage.Get();
}

// The listener holds a handle instead of the bare pointer, so a click that comes after the owner
// is gone does nothing.
template <class T>
void Bind(const engine::Handle<engine::Button>& b, T* owner, void (T::*fn)()) {
    if (engine::Button* button = b.Get()) {
        engine::Handle<T> self(owner);
        button->onClick.AddListener(owner, [self, fn] {
            if (T* o = self.Get()) (o->*fn)();
        });
    }
}

const OnLineConfig* OnlineRow(int id) {
    return StaticData::Instance().GetInfo<OnLineConfig>(id);
}

// The dot under the claim button (its first child).
engine::GameObject* ClaimDotOf(const engine::Handle<engine::Button>& b) {
    // Gives null for a missing button or one without children; callers test for it.
    engine::GameObject* go = b ? b->gameObject() : nullptr;
    return go && go->childCount() > 0 ? go->child(0) : nullptr;
}
}  // namespace

SignPanel::SignPanel() {
    type = UIType::PopUp;
    // InvokeRepeating, IsInvoking and CancelInvoke know the method by this name, so the string
    // must be the same in all of them.
    RegisterMethod("StartLogTime", [this] { StartLogTime(); });
}

void SignPanel::Awake() {
    Bind(closeBt, this, &SignPanel::CloseBtOnClick);
    Bind(getBt, this, &SignPanel::GetBtOnClick);
    Bind(zaiBt, this, &SignPanel::ZaiBtOnClick);
    EventSystem::Register(Const::SignEvent, EventHandler(this, &SignPanel::OnSignVideo));
    EventSystem::Register(Const::Red_OnLine, EventHandler(this, &SignPanel::OnLineRed));
}

void SignPanel::Show() {
    UIBase::Show();
    AdControl& ads = AdControl::Instance();
    ads.HideBanner();
    ads.ShowBanner();
    if (MyMainPage* main = MainPage()) main->ShowEffect();
    FeatureUtil::HideFor(closeBt, kCloseDelay, this);
    InitRed();
    // A second Show without a Hide must not start a second timer. The delay of 0 lets the rows and
    // bars be drawn without waiting out the first second.
    if (!IsInvoking("StartLogTime")) InvokeRepeating("StartLogTime", 0, 1);
}

void SignPanel::Hide() {
    if (IsInvoking("StartLogTime")) CancelInvoke("StartLogTime");
    AdControl::Instance().HideBanner();
    if (MyMainPage* main = MainPage()) main->HideEffect();
    UIBase::Hide();
}

bool SignPanel::GetRed() const {
    return GameData::Instance().playerInfo.signTime != FeatureUtil::Today();
}

bool SignPanel::signOpen() const {
    const engine::Button* b = getBt.Get();
    // A missing button counts as closed.
    return b && b->transition != engine::Selectable::Transition::None;
}

void SignPanel::SignLook(bool open) {
    engine::Button* b = getBt.Get();
    if (!b) return;
    // This is state as well as looks: signOpen reads the transition back, so changing it elsewhere
    // would open or close signing.
    b->transition = open ? engine::Selectable::Transition::ColorTint : engine::Selectable::Transition::None;
    if (auto* img = dynamic_cast<engine::Image*>(b->targetGraphic.Get()))
        img->color = open ? engine::Color::white() : kSignedGrey;
    if (engine::GameObject* red = b->gameObject()->FindChild("red")) red->SetActive(open);
}

void SignPanel::InitRed() {
    GameData& gd = GameData::Instance();
    PlayerInfo& info = gd.playerInfo;
    if (info.signTime != FeatureUtil::Today()) {
        // Seven entries mean that the cycle is complete. The reset has to come before the slots
        // are drawn, because firstInit reads signList and signDay; otherwise the old ticks would
        // show on the new cycle's first day.
        if (info.signList.size() >= 7) {
            info.signList.clear();
            info.signDay = 1;
        }
        SignLook(true);
        gd.SaveMai("achieve_signin", std::to_string(info.signDay));
        EventSystem::Broadcast(Const::Red_Sign);
    } else {
        SignLook(false);
    }
    for (size_t i = 0; i < signs.size(); ++i) {
        SignItemScript* slot = signs[i].Get();
        // Slots count from 0 and config rows from 1; a slot or row that is missing is skipped.
        const SignInConfig* row = StaticData::Instance().GetInfo<SignInConfig>(int(i) + 1);
        if (slot && row) slot->firstInit(*row);
    }
    // Makes the button usable again once getOL is below the row count, after ClaimDot had switched
    // it off.
    if (engine::Button* b = zaiBt.Get()) b->SetInteractable(info.getOL < kOnlineRows);
}

void SignPanel::GetBtOnClick() {
    // SignLook only greys the button and leaves it interactable, so a tap on a signed day still
    // arrives and is stopped here.
    if (!signOpen()) return;
    AudioManager::Instance().Play(Const::Sound_click);
    // The day signed is the one the video was asked on, also when it ends after midnight.
    engine::Handle<SignPanel> self(this);
    // The day is taken when the lambda is made, at the tap, not when the video ends. It is stored
    // before the broadcast because OnSignVideo reads it during that event.
    AdControl::Instance().ShowRwAd("qd_video", [self, day = FeatureUtil::Today()] {
        if (SignPanel* p = self.Get()) p->askedDay_ = day;
        EventSystem::Broadcast(Const::SignEvent);
    });
}

void SignPanel::OnSignVideo(const std::any&) {
    const PlayerInfo& info = GameData::Instance().playerInfo;
    const SignInConfig* day = StaticData::Instance().GetInfo<SignInConfig>(info.signDay);
    // A missing config row is logged and the prize is paid with a factor of 1.
    float xi = 1;
    if (day) {
        xi = day->redXi();
    } else {
        engine::Log::Error("签到配置缺少第" + std::to_string(info.signDay) + "天");
    }
    const float prize = FeatureUtil::DrawPrize() * xi;
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    // Leaving here records nothing, so the day can still be signed.
    if (!popup) return;
    engine::Handle<SignPanel> self(this);
    // The callback gets its own copy of the day, so a later change of askedDay_ cannot alter which
    // day this signing marks.
    const std::string asked = askedDay_.empty() ? FeatureUtil::Today() : askedDay_;
    popup->InitPage(
        prize, 0, "sign", false, false,
        [self, asked] {
            if (SignPanel* p = self.Get()) p->AfterSign(asked);
        },
        {}, 0);
}

void SignPanel::AfterSign(const std::string& day) {
    GameData& gd = GameData::Instance();
    PlayerInfo& info = gd.playerInfo;
    info.daySign = true;
    // The list and the log need the day just signed, so both come before the increment: with
    // signDay 3 the list gets 3 and signDay becomes 4.
    info.signList.push_back(info.signDay);
    gd.SaveMai("signin", std::to_string(info.signDay));
    info.signDay += 1;
    // If the video was asked on before midnight and this runs after it, signTime holds the earlier
    // day, and the next InitRed opens signing for the new one.
    info.signTime = day;
    gd.Save();
    SignLook(false);
    // The slots look themselves up in signList on this event, so the entry must already be there.
    EventSystem::Broadcast(Const::SignItemEvent);
    EventSystem::Broadcast(Const::MainEvent);
}

void SignPanel::ZaiBtOnClick() {
    GameData& gd = GameData::Instance();
    const PlayerInfo& info = gd.playerInfo;
    // getOL counts claimed rows, so with 2 claimed the next is row 3.
    const OnLineConfig* row = OnlineRow(info.getOL + 1);
    if (!row) return;  // every reward of the day is claimed
    if (info.onLineTime < float(row->duration())) {
        if (MyMainPage* main = MainPage()) main->ShowTip("未达到领取奖励时间");
        return;
    }
    gd.SaveMai("onlinep", "");
    gd.SaveMai("get_request_online", std::to_string(row->duration()));
    GameManager::Instance().dur = row->duration();
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    if (!popup) return;
    engine::Handle<SignPanel> self(this);
    // getOL stays as it is until the popup calls back; opening the popup alone claims nothing.
    popup->InitPage(float(row->reward()), float(row->videoReward()), "onLine", false, true,
                    [self] {
                        if (SignPanel* p = self.Get()) p->AfterOnlineClaim();
                    },
                    {});
}

void SignPanel::AfterOnlineClaim() {
    GameData& gd = GameData::Instance();
    // The count goes up before the redraw, so the paid row shows as claimed and lig moves to the
    // next. ClaimDot comes last because drawing a reached, unclaimed row broadcasts Red_OnLine,
    // which turns the dot on.
    gd.playerInfo.getOL += 1;
    gd.Save();
    ChangeJinPreOne();
    ClaimDot();
}

// Off for good after the last reward; else on exactly when the next row's time is reached.
void SignPanel::ClaimDot() {
    const PlayerInfo& info = GameData::Instance().playerInfo;
    engine::GameObject* dot = ClaimDotOf(zaiBt);
    if (info.getOL >= kOnlineRows) {
        if (engine::Button* b = zaiBt.Get()) b->SetInteractable(false);
        if (dot) dot->SetActive(false);
        return;
    }
    const OnLineConfig* next = OnlineRow(info.getOL + 1);
    // A missing next row turns the dot off.
    if (dot) dot->SetActive(next && info.onLineTime >= float(next->duration()));
}

void SignPanel::ChangeJinPreOne() {
    for (const auto& h : lineItem)
        if (OnLineItem* row = h.Get()) row->Init();
    const float t = GameData::Instance().playerInfo.onLineTime;
    // Bar k lies between rows k and k + 1, so the last bar needs one row more than there are bars.
    // A missing bar or row leaves that fill untouched.
    for (size_t k = 1; k <= pre.size(); ++k) {
        engine::Image* bar = pre[k - 1].Get();
        const OnLineConfig* a = OnlineRow(int(k));
        const OnLineConfig* b = OnlineRow(int(k) + 1);
        if (!bar || !a || !b) continue;
        const float span = float(b->duration() - a->duration());
        // Rows of equal durations: the bar is full once both are reached.
        const float fill =
            span > 0 ? (t - float(a->duration())) / span : (t >= float(b->duration()) ? 1.f : 0.f);
        // Times outside the span are cut off. Between rows of 300 and 900, a time of 600 gives
        // 0.5, 100 gives a negative value and so 0, and 1200 gives 1.5 and so 1.
        bar->SetFillAmount(std::clamp(fill, 0.f, 1.f));
    }
}

void SignPanel::StartLogTime() {
    ChangeJinPreOne();
    ClaimDot();
    const OnLineConfig* last = OnlineRow(kOnlineRows);
    // The test follows the redraw, so the tick that ends the timer has already drawn the final
    // state. With a last duration of 3600 the ticks end once the time is above 3602; a later Show
    // starts the timer again, which draws once and stops.
    if (!last || GameData::Instance().playerInfo.onLineTime > float(last->duration()) + 2)
        CancelInvoke("StartLogTime");
}

void SignPanel::OnLineRed(const std::any&) {
    // Only ever turns the dot on; turning it off is left to ClaimDot.
    if (engine::GameObject* dot = ClaimDotOf(zaiBt)) dot->SetActive(true);
}

void SignPanel::CloseBtOnClick() {
    AudioManager::Instance().Play(Const::Sound_click);
    const GameManager& gm = GameManager::Instance();
    if (AndroidHelper::IsDue(gm.signStart, gm.signLi, PlayUtil::Instance().play.FightLevel))
        AdControl::Instance().ShowIntAd(
            "qd_int", [] {}, [] {});
    // The page closes without waiting for the ad, whose two callbacks are empty.
    Hide();
}
