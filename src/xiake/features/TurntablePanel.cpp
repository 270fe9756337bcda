/*
 * Runs the turntable page, from spin to prize and bonus. A click on the ad button leads through
 * the video callback to StartSpin, which picks a slot and turns the wheel; when it stops, OnTOver
 * opens the fighter offer or the red-envelope popup, and their callbacks redraw the page. The
 * bonus button enters at OnTOver directly. Spins, refill flags and bonus progress live in the
 * shared TurnUtil record, while isClick marks a spin in progress and blocks a second spin and the
 * back button. CheckData refills the spins when the page is shown and each second while it is
 * open.
 */
#include "xiake/features/TurntablePanel.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/RectTransformUtility.h"
#include "xiake/board/BotanyBase.h"
#include "xiake/board/BuySoldierScript.h"
#include "xiake/board/GetPeoPage.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/features/FeatureUtil.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/features/TurnItemScript.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/Extension.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/TimerSystem.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/screens/MyMainPage.h"

namespace {
// A reference to the live record: writes through it take effect at once but reach the disk with
// the next save.
Turn& Record() {
    return TurnUtil::Instance().turn;
}

MyMainPage* MainPage() {
    return GameManager::Instance().mainPage.Get();
}

// The listener holds a handle and not the bare pointer, so a click that arrives after the page is
// gone does nothing.
void Bind(const engine::Handle<engine::Button>& b, TurntablePanel* page, void (TurntablePanel::*fn)()) {
    if (engine::Button* button = b.Get()) {
        engine::Handle<TurntablePanel> self(page);
        button->onClick.AddListener(page, [self, fn] {
            if (TurntablePanel* p = self.Get()) (p->*fn)();
        });
    }
}

// The fighters won fly from the offer's card to the first recruit bar's icon.
void FlyFighters(int count) {
    MyMainPage* main = MainPage();
    GoldAnim* layer = main ? main->top.Get() : nullptr;
    if (!layer || main->buys.empty()) return;
    BuySoldierScript* bar = main->buys.front().Get();
    engine::Image* icon = bar ? bar->soldierIcon.Get() : nullptr;
    if (!icon) return;
    engine::Vector2 start{0, 0};  // the screen centre when the offer has no card on screen
    engine::Handle<UiXianPlayer> face;
    if (GetPeoPage* offer = UIManager::GetBase<GetPeoPage>())
        if (BotanyBase* card = offer->curItem.Get()) {
            const engine::Vector3 p = card->gameObject()->transform().position();
            // The start point is converted to an offset from the screen centre, while the end
            // point below is passed as the icon's world position.
            start = BuySoldierScript::CentreRelative(
                engine::RectTransformUtility::WorldToScreenPoint(nullptr, p));
            face = card->uiPlayerItem;
        }
    const engine::Vector3 end = icon->gameObject()->transform().position();
    layer->DoAnimPos(count, start, {end.x, end.y}, face);
}
}  // namespace

TurntablePanel::TurntablePanel() {
    type = UIType::PopUp;
    // The name ties this method to the InvokeRepeating and CancelInvoke calls below, so the
    // strings must stay equal.
    RegisterMethod("CheckData", [this] { CheckData(); });
}

void TurntablePanel::Start() {
    const StaticData& sd = StaticData::Instance();
    // Config rows count from 1 and slots from 0, so turnList[0] shows row 1. OnTOver uses the same
    // shift with selectNum + 1.
    for (size_t k = 1; k <= turnList.size(); ++k) {
        TurnItemScript* view = turnList[k - 1].Get();
        if (!view) continue;
        if (const TurnConfig* row = sd.GetInfo<TurnConfig>(int(k))) {
            view->InitItem(*row);
        } else {
            engine::Log::Error("转盘配置缺少第" + std::to_string(k) + "格");
        }
    }
    Bind(backBtn, this, &TurntablePanel::BackBtnClick);
    Bind(adGetBtn, this, &TurntablePanel::AdGetBtnClick);
    Bind(miGet, this, &TurntablePanel::MiGetClick);
}

void TurntablePanel::Show() {
    AdControl& ads = AdControl::Instance();
    ads.HideBanner();
    ads.ShowBanner();
    // Runs before the page is drawn, so a refill that is due already shows in the count and the
    // button.
    CheckData();
    if (MyMainPage* main = MainPage()) main->ShowEffect();
    UpdataOwnUI();
    FeatureUtil::HideFor(backBtn, kBackDelay, this);
    UIBase::Show();
    // One check a second, also when the page is shown again while it is open.
    CancelInvoke("CheckData");
    InvokeRepeating("CheckData", 1, 1);
}

void TurntablePanel::Hide() {
    UIBase::Hide();
    AdControl::Instance().HideBanner();
    if (MyMainPage* main = MainPage()) main->HideEffect();
    // Ends the checks of a closed page; a refill that falls due meanwhile is made by the CheckData
    // call in Show.
    CancelInvoke("CheckData");
}

bool TurntablePanel::GetRed() const {
    return Record().TurntableNum != 0;
}

// Two separate refills, one for a new day and one for each of three day windows. Both set the
// count to kRefill and add nothing, so unused spins don't pile up and both falling due in the same
// call give one refill.
void TurntablePanel::CheckData() {
    Turn& t = Record();
    const std::string today = FeatureUtil::Today();
    if (t.turnTime != today) {
        t.TurntableNum = kRefill;
        t.turnTime = today;
        UpdataOwnUI();
        TurnUtil::SaveTurnData();
    }
    const int hour = GameClock::hour;
    // Hour 11 is window 1, hours 12 and 17 are window 2, hour 18 is window 3.
    const int window = hour < 12 ? 1 : hour < 18 ? 2 : 3;
    const bool set = window == 1 ? t.isZeroRest : window == 2 ? t.isTwelveRest : t.isEighteenRest;
    if (set) return;
    // Set before SetBool, which saves the whole record and so takes the new count along.
    t.TurntableNum = kRefill;
    TurnUtil& util = TurnUtil::Instance();
    util.SetBool(window, true);
    // Clears the flag of the window that follows: 1 clears 2, 2 clears 3, 3 clears 1. The next
    // window can then refill once, while the flag just set makes the remaining checks of this one
    // return early.
    util.SetBool(window % 3 + 1, false);
    static const char* const kLines[] = {"大于0点刷新", "大于12点刷新", "大于18点刷新"};
    engine::Log::Info(kLines[window - 1]);
    UpdataOwnUI();
}

void TurntablePanel::CountText() {
    if (engine::Text* t = lastTurntableText.Get())
        t->text = "剩余" + std::to_string(Record().TurntableNum) + "次";
}

void TurntablePanel::UpdataOwnUI() {
    CountText();
    // Also what switches the button back on after a spin, as long as spins are left.
    if (engine::Button* b = adGetBtn.Get()) b->SetInteractable(Record().TurntableNum != 0);
}

void TurntablePanel::AdGetBtnClick() {
    AdControl& ads = AdControl::Instance();
    ads.UMStatistics("lottery_join", "");
    AudioManager::Instance().Play(Const::Sound_click);
    engine::Handle<TurntablePanel> self(this);
    // No spin is used here; it starts in the video's callback, by which time the page may be gone,
    // hence the handle.
    ads.ShowRwAd("zp_video", [self] {
        if (TurntablePanel* p = self.Get()) p->OnVideoSpin();
    });
}

void TurntablePanel::OnVideoSpin() {
    // The flag is the real guard, not the button: a refill by CheckData during a spin can make the
    // button clickable again.
    if (isClick) return;
    isClick = true;
    TaskItemData::AddNowNum(TaskItemData::TaskType::Turn, 1);
    StartSpin();
    if (engine::Button* b = adGetBtn.Get()) {
        b->gameObject()->SetActive(true);
        b->SetInteractable(false);
    }
}

// The same spin without a video; unlike OnVideoSpin it adds nothing to the Turn task.
void TurntablePanel::GetAward() {
    if (isClick) return;
    isClick = true;
    GameData::Instance().SaveMai("lotteryp", "");
    AdControl::Instance().UMStatistics("lotteryu", "");
    StartSpin();
    if (engine::Button* b = adGetBtn.Get()) {
        b->gameObject()->SetActive(true);
        b->SetInteractable(false);
    }
}

void TurntablePanel::StartSpin() {
    if (vedio.empty()) {
        engine::Log::Error("转盘: 没有可抽的格子");
        // Both callers set isClick beforehand; without this reset the page would refuse later
        // spins and the back button. Leaving here also keeps the spin count untouched.
        isClick = false;
        return;
    }
    selectNum = engine::Random::Range(0, int(vedio.size()));
    // The spin is used up and saved before the wheel moves, so leaving in mid-turn doesn't give it
    // back.
    TurnUtil::Instance().UseTurntableNum(1);
    CountText();
    engine::Log::Info("选中" + std::to_string(selectNum));
    AudioManager::Instance().Play(Const::Sound_turn);
    engine::Handle<TurntablePanel> self(this);
    engine::GameObject* wheel = turntable.Get();
    // Shared by the wheel and the timer path, so both end alike. isClick is released before
    // OnTOver, whose early returns therefore can't leave the page locked.
    auto stopped = [self] {
        TurntablePanel* p = self.Get();
        if (!p) return;
        AudioManager::Instance().StopSound(Const::Sound_turn);
        p->isClick = false;
        p->OnTOver();
    };
    if (wheel) {
        Extension::StartTurn(&wheel->transform(), 0, kSpinSeconds, true, selectNum, stopped);
    } else {
        // Without a wheel the spin still takes its time.
        TimerSystem::Instance()->AddTimeTask(stopped, kSpinSeconds, 1, false, PETimeUnit::Second,
                                             engine::Handle<engine::Object>(this));
    }
}

// Awards slot selectNum, after a spin or from the bonus button, so a collected bonus also counts
// in dayTurn and leiTurn. A row whose Type is neither 0 nor 1 ends without a popup.
void TurntablePanel::OnTOver() {
    TurnUtil::Instance().CountSpin();
    AdControl::Instance().UMStatistics("lottery_video", "");
    EventSystem::Broadcast(Const::MainEvent);

    const TurnConfig* row = StaticData::Instance().GetInfo<TurnConfig>(selectNum + 1);
    if (!row) {
        engine::Log::Error("转盘配置缺少第" + std::to_string(selectNum + 1) + "格");
        return;
    }
    engine::Handle<TurntablePanel> self(this);
    if (row->Type() == 0) {
        MyMainPage* main = MainPage();
        GetPeoPage* offer = UIManager::GetBase<GetPeoPage>();
        if (!main || !offer) return;
        // The fighter type is fixed now and captured, so a change of curType while the offer is
        // open doesn't redirect the gift.
        const RoleType kind = main->curType;
        auto roles = PlayUtil::Instance().play.solDic.find(kind);
        if (roles == PlayUtil::Instance().play.solDic.end()) return;
        const int count = int(row->Num());
        offer->ShowDialog(
            roles->second.curArm,
            [self, kind, count] {
                // Looked up again instead of capturing the iterator, which might no longer be
                // valid when the offer is answered.
                auto& dic = PlayUtil::Instance().play.solDic;
                if (auto it = dic.find(kind); it != dic.end()) it->second.curHas += count;
                FlyFighters(count);
                if (MyMainPage* m = MainPage()) m->UpdateUI();
                PlayUtil::SavePlayData();
                // Just the redraw depends on this page; the fighters are added and saved even if
                // it is gone.
                if (TurntablePanel* p = self.Get()) {
                    p->MiChangeUI();
                    p->UpdataOwnUI();
                }
            },
            GetPeoType::TurnAdd, count, {}, 0);
        return;
    }
    if (row->Type() == 1) {
        // Num scales the draw: a draw of 0.3 with Num 2 gives a prize of 0.6.
        const float prize = FeatureUtil::DrawPrize() * row->Num();
        NewHBPage* popup = UIManager::GetBase<NewHBPage>();
        if (!popup) return;
        popup->InitPage(
            prize, 0, "turn", false, false,
            [self] {
                if (TurntablePanel* p = self.Get()) {
                    p->MiChangeUI();
                    p->UpdataOwnUI();
                }
            },
            {}, 0);
    }
}

void TurntablePanel::MiChangeUI() {
    // All marks go off first, so a count that has dropped, as after collecting the bonus, leaves
    // none lit.
    for (const auto& h : objImg)
        if (engine::GameObject* g = h.Get()) g->SetActive(false);
    const Turn& t = Record();
    // A miNum of 3 lights 3 marks and leaves 2 spins to go, and 7 lights 2. A miNum of 5 gives
    // remainder 0, which looks like a fresh start; isGetMi tells the two apart and turns it into 5
    // marks and 0 to go.
    int count = t.miNum % 5;
    if (count == 0 && t.isGetMi) {
        count = 5;
        EventSystem::Broadcast(Const::Red_Turn);
    }
    if (engine::Text* tf = miTF.Get()) tf->text = "再抽" + std::to_string(5 - count) + "次可以领奖";
    for (int i = 0; i < count && size_t(i) < objImg.size(); ++i)
        if (engine::GameObject* g = objImg[size_t(i)].Get()) g->SetActive(true);
    if (engine::Button* b = miGet.Get()) b->gameObject()->SetActive(t.isGetMi);
}

void TurntablePanel::MiGetClick() {
    Turn& t = Record();
    // The bonus is cleared and saved, and its button hidden by MiChangeUI, before the prize opens,
    // so one bonus isn't collected twice. No spin is used and the wheel doesn't turn.
    t.miNum = 0;
    t.isGetMi = false;
    TurnUtil::SaveTurnData();
    MiChangeUI();
    if (vedio.empty()) return;
    selectNum = vedio[size_t(engine::Random::Range(0, int(vedio.size())))];
    OnTOver();
}

void TurntablePanel::BackBtnClick() {
    AudioManager::Instance().Play(Const::Sound_click);
    // While the wheel turns the click just makes its sound; closing has to wait until the prize is
    // due.
    if (isClick) return;
    const GameManager& gm = GameManager::Instance();
    // Both ad callbacks are empty, so closing the page doesn't hang on how the ad ends.
    if (AndroidHelper::IsDue(gm.turnStart, gm.turnLi, PlayUtil::Instance().play.FightLevel))
        AdControl::Instance().ShowIntAd(
            "zp_int", [] {}, [] {});
    Hide();
    CancelInvoke();
}
