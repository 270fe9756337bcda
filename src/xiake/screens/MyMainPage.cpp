/*
 * Runs the hub screen and the merge board on it: Show refreshes the day's counters and draws the
 * board, buttons open other screens or offer rewards after an ad, and named repeats count time.
 * Progress lives in the shared Play and PlayerInfo records, which the handlers change, save and
 * then redraw through UpdataLevel or UpdateUI. Awake must run before Show, because it binds the
 * buttons and events and publishes the page to GameManager. The board half works on the cells
 * found through View and on curType, the kind being shown. Merging, boosting and fighting also
 * share canHe, addTimes and the global time scale, so a change to one of them touches the others.
 */
#include "xiake/screens/MyMainPage.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITweens.h"
#include "xiake/battle/FightManager.h"
#include "xiake/battle/FightScript.h"
#include "xiake/board/BotanyBase.h"
#include "xiake/board/BuySoldierScript.h"
#include "xiake/board/OneRole.h"
#include "xiake/board/UiXianPlayer.h"
#include "xiake/board/ZeroTop.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/WeChatContral.h"
#include "xiake/features/DayFHPage.h"
#include "xiake/features/FHPage.h"
#include "xiake/features/FeatureUtil.h"
#include "xiake/features/NewPeoPage.h"
#include "xiake/features/PigMoneyData.h"
#include "xiake/features/PigMoneyUI.h"
#include "xiake/features/SignPanel.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/features/TurntablePanel.h"
#include "xiake/features/UIBonusPanel.h"
#include "xiake/features/UIMoneyGodPanel.h"
#include "xiake/features/UITaskPanel.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/audio/SoundManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/core/TimeExtension.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/DialogPage.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/framework/ui/UIGuidePanel.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/framework/ui/widgets/CameraAuto.h"
#include "xiake/framework/ui/widgets/ToggleExp.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/rewards/RedProgress.h"
#include "xiake/rewards/TixianPanel.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/rewards/UpTiPage.h"
#include "xiake/screens/AccountWatchers.h"
#include "xiake/screens/SetPage.h"
#include "xiake/screens/StopPage.h"

namespace {
using NumberText::Fixed2;
using NumberText::General;

// 86,400,000 ms; InitMyData divides a clock difference by it to get whole days.
constexpr int64_t kDayMillis = 24LL * 60 * 60 * 1000;

constexpr size_t kMaxToasts = 1000;  // kept for the dump; older ones are counted as dropped
size_t g_toastsDropped = 0;

// The first call registers a reset callback along with creating the list, so nothing needs setting
// up beforehand.
std::vector<std::string>& ToastList() {
    static std::vector<std::string> list;
    static bool registered = false;
    if (!registered) {
        // Dropped with the other run-wide state, so a test (or a second game in one process) starts empty.
        registered = true;
        // The nested ToastList() call runs while registered is still true, so clearing the list
        // does not add a second callback. The flag drops last, which lets the next use register
        // again.
        SingletonRegistry::Add([] {
            ToastList().clear();
            g_toastsDropped = 0;
            registered = false;
        });
    }
    return list;
}

// An unset or dead handle is skipped, so a scene may leave out optional objects.
void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// The listener keeps a handle instead of the raw page pointer, so a click that arrives after the
// page has gone does nothing.
void Bind(const engine::Handle<engine::Button>& b, MyMainPage* page, void (MyMainPage::*fn)()) {
    if (engine::Button* button = b.Get()) {
        engine::Handle<MyMainPage> self(page);
        button->onClick.AddListener(page, [self, fn] {
            if (MyMainPage* p = self.Get()) (p->*fn)();
        });
    }
}

// The dot "red" under `holder`, on exactly when `on`.
void Dot(engine::GameObject* holder, bool on) {
    if (!holder) return;
    // The marker is looked up by name at each call; a holder without a child "red" is left as it
    // is.
    if (engine::GameObject* red = holder->FindChild("red")) red->SetActive(on);
}
// An unset button gives null, which Dot accepts, so InitRed needs no checks of its own.
engine::GameObject* ObjectOf(const engine::Handle<engine::Button>& b) {
    return b ? b->gameObject() : nullptr;
}
// For buttons whose dot hangs beside them, under the same parent, and not under the button itself.
engine::GameObject* ParentOf(const engine::Handle<engine::Button>& b) {
    return b ? b->gameObject()->parent() : nullptr;
}

// A page that UIManager cannot supply counts as having nothing to report, so its dot goes off.
template <class T>
bool RedOf() {
    T* page = UIManager::GetBase<T>();
    return page && page->GetRed();
}

// A list shorter than the index reads as "step not done", so an old or empty save starts the guide
// instead of reading out of range.
bool GuideFlag(size_t i) {
    const auto& flags = GameData::Instance().playerInfo.guiBList;
    return i < flags.size() && flags[i];
}

// May be null; the callers test it before use.
UIGuidePanel* Guide() {
    return UIManager::GetBase<UIGuidePanel>();
}

void PlayClick() {
    AudioManager::Instance().Play(Const::Sound_click);
}

// Goes through SoundManager, while PlayClick uses AudioManager; a missing manager means a silent
// click.
void PlayOldClick() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(s->clip_Sound_Click);
}

// In double: suifh is a 64-bit field, and 180.18 rounded in float would be saved as 180.17999267578125.
double Round2(double v) {
    // Scales to hundredths, rounds to a whole number and scales back: 180.1834 becomes 18018.34,
    // then 18018, then 180.18. With the default rounding mode an exact half goes to the even
    // neighbour.
    return std::nearbyint(v * 100.0) / 100.0;
}

}  // namespace

// The repeats below are started, tested and cancelled by these strings, so a renamed method must
// keep its string in step with every InvokeRepeating, IsInvoking and CancelInvoke that uses it.
MyMainPage::MyMainPage() {
    type = UIType::Normal;
    RegisterMethod("AutoHe", [this] { AutoHe(); });
    RegisterMethod("OnLineBack", [this] { OnLineBack(); });
    RegisterMethod("StartLogTime", [this] { StartLogTime(); });
    RegisterMethod("BackJiaDeal", [this] { BackJiaDeal(); });
}

// Besides binding clicks, this ties three broadcasts to redraws: the dots, the red-packet progress
// and the board after a change of kind. The last line lets other code reach the page through
// GameManager.
void MyMainPage::Awake() {
    Bind(turnBt, this, &MyMainPage::TurnBtOnClick);
    Bind(signBt, this, &MyMainPage::SignBtOnClick);
    Bind(touxiangBt, this, &MyMainPage::TouxiangBtOnClick);
    Bind(touBt, this, &MyMainPage::TouBtOnClick);
    Bind(jiaBt, this, &MyMainPage::JiaBtOnClick);
    Bind(autoHeBt, this, &MyMainPage::AutoHeBtOnClick);
    Bind(onLineBt, this, &MyMainPage::OnLineBtOnClick);
    Bind(diUpBt, this, &MyMainPage::DiUpBtOnClick);
    EventSystem::Register(Const::MainEvent, EventHandler(this, &MyMainPage::InitRed));
    EventSystem::Register(Const::TOMoneyEvent, EventHandler(this, &MyMainPage::ChangeHongBao));
    EventSystem::Register(Const::ChangeTypeEvent, EventHandler(this, &MyMainPage::ChangeType));
    GameManager::Instance().mainPage = this;
}

void MyMainPage::Start() {
    // 0 until the battle camera has fitted the screen; a scene without that camera keeps the decoration.
    if (engine::GameObject* g = taoHua.Get(); g && CameraAuto::temp > 0)
        g->transform().SetLocalScale({CameraAuto::temp, CameraAuto::temp, CameraAuto::temp});
}

// Clears the shared pointer only while it still names this page, so a newer page that has already
// published itself is not unhooked when the old one dies.
void MyMainPage::OnDestroy() {
    GameManager& gm = GameManager::Instance();
    if (gm.mainPage.Get() == this) gm.mainPage.Reset();
}

// ------------------------------------------------------------------------------------------------ hub

void MyMainPage::Show() {
    UIBase::Show();
    GameData& gd = GameData::Instance();
    // The flag is set and saved before the call, so a save that has been through here once does
    // not ask for this data again.
    if (!gd.playerInfo.isGetFuWu) {
        gd.playerInfo.isGetFuWu = true;
        gd.Save();
        WeChatContral::Instance().InitFuWuData();
    }
    AdControl::Instance().ToAndroidAwake();
    WeChatContral::Instance().Init();
    AccountWatchers::Add(this);
    gd.Save();

    const int w = engine::Screen::width(), h = engine::Screen::height();
    // A 1080 x 2160 screen gives 2.0 and is shifted; 1080 x 1920 gives about 1.78 and is not. The
    // shift is added to the current position, so isOne must drop afterwards or every showing would
    // push the boxes further down. The width test guards the division.
    if (isOne && w > 0 && float(h) / float(w) >= 2.f) {
        const engine::Vector2 down{0, -kTallShift};
        if (engine::RectTransform* rt = topBox.Get()) rt->anchoredPosition += down;
        if (engine::GameObject* g = inGame.Get())
            if (auto* rt = g->GetComponent<engine::RectTransform>()) rt->anchoredPosition += down;
        if (GoldAnim* layer = top.Get())
            if (auto* rt = layer->gameObject()->GetComponent<engine::RectTransform>())
                rt->anchoredPosition += down;
        isOne = false;
    }

    FightManager::Instance()->InitMap();
    // Comes before the drawing calls because it may reset onLineTime and draw a new bonusMoney,
    // and UpdateUI shows both.
    InitMyData();
    // Rewards collected in an earlier run whose credit never landed: paid once, here, where the game clock,
    // the account bridge and the tiers are all set up (only the first showing of a run finds any).
    PlayUtil::Instance().PayOwedCredits();
    // The calendar-day handler writes the older top bar (level, hbBiTF): the refresh right after it writes
    // the current values over them.
    UpdateHBUI();
    UpdateUI();
    // Resumes the auto-merge display when time is left and hides its box when none is.
    StartAutoHe();
    FightManager::Instance()->InitWithData();

    if (UIGuidePanel* guide = Guide()) {
        guide->Show();
        // Three stages: with flag 0 unset the hand moves between the first two cells; with flags 0
        // and 2 set the guide is past and the level-one hint is considered; in between, the guide
        // index is set up again and the next step is shown.
        if (!GuideFlag(0)) {
            guide->ToNextGuide();
            // A short list yields null cells here instead of a read past its end.
            engine::RectTransform* a = guide->heList.size() > 0 ? guide->heList[0].Get() : nullptr;
            engine::RectTransform* b = guide->heList.size() > 1 ? guide->heList[1].Get() : nullptr;
            guide->ShowWithHand(false, a, b);
        } else if (GuideFlag(2)) {
            OneLevelGui();
        } else {
            guide->InitIndex();
            guide->ToNextGuide();
            guide->ShowWithHand(true);
        }
    }
    // These hints depend on the fight level and on whether the squad is full, so they come after
    // UpdateUI has set up the fight button and the cells.
    UpdataRuoGui();
    InitRed();
}

// A toast goes through rise, fade and reset, and isShow covers the whole run. A text refused
// meanwhile is neither queued nor put into the Toasts() list.
void MyMainPage::ShowTip(const std::string& text) {
    if (isShow) return;  // one toast at a time: this text is lost
    engine::PushBounded(ToastList(), text, kMaxToasts, g_toastsDropped);
    engine::Log::Info("toast: " + text);
    // Recording comes before this test, so a scene without a toast box still collects its texts.
    // isShow is not yet set at this point, so the next text is accepted too.
    engine::Image* box = tiBox.Get();
    if (!box) return;
    isShow = true;
    if (engine::Text* tf = tipTF.Get()) tf->text = text;
    engine::GameObject* go = box->gameObject();
    go->SetActive(true);
    const engine::Vector3 p = go->transform().localPosition();
    engine::Handle<MyMainPage> self(this);
    engine::UITweens::DOLocalMove(go, {p.x, 50, p.z}, kToastRise).OnComplete([self] {
        if (MyMainPage* page = self.Get()) page->ToastFaded();
    });
}

// Second half of the toast: once the box has faded out it is hidden, sent back to y -50 and given
// its alpha back, so the next ShowTip can rise from below.
void MyMainPage::ToastFaded() {
    engine::Image* box = tiBox.Get();
    if (!box) return;
    engine::Handle<MyMainPage> self(this);
    engine::UITweens::DOFade(box, 0, kToastFade).OnComplete([self] {
        MyMainPage* page = self.Get();
        engine::Image* b = page ? page->tiBox.Get() : nullptr;
        if (!b) return;
        engine::GameObject* go = b->gameObject();
        const engine::Vector3 p = go->transform().localPosition();
        engine::UITweens::DOLocalMove(go, {p.x, -50, p.z}, kToastReturn);
        go->SetActive(false);
        engine::UITweens::DOFade(b, 1, kToastFade);
        // Cleared at the very end; from here on ShowTip accepts a new text.
        page->isShow = false;
    });
    // The label has a fade of its own beside the box image, and it holds a text handle because it
    // may finish after the page is gone.
    if (engine::Text* tf = tipTF.Get()) {
        engine::Handle<engine::Text> text(tf);
        engine::UITweens::DOFade(tf, 0, kToastFade).OnComplete([text] {
            if (engine::Text* t = text.Get()) engine::UITweens::DOFade(t, 1, kToastFade);
        });
    }
}

// Hands out the live list, so toasts shown later appear through the same reference, and a reset
// empties it.
const std::vector<std::string>& MyMainPage::Toasts() {
    return ToastList();
}

size_t MyMainPage::ToastsDropped() {
    return g_toastsDropped;
}

// Writes each of these dots on or off from its page's present state, so one call both lights and
// clears them. The argument is there to fit the event handler form and is not read.
void MyMainPage::InitRed(const std::any&) {
    Dot(ParentOf(taskBt), RedOf<UITaskPanel>());
    Dot(ParentOf(signBt), RedOf<SignPanel>());
    Dot(ObjectOf(turnBt), RedOf<TurntablePanel>());
    Dot(ParentOf(yinBt), RedOf<UIMoneyGodPanel>());
    Dot(ParentOf(cqzBt), RedOf<PigMoneyUI>());
    Dot(ObjectOf(tiBt), RedOf<UIRedPanel>());
    Dot(ObjectOf(linBt), RedOf<UIBonusPanel>());
}

void MyMainPage::ChangeHongBao(const std::any&) {
    const float p = RedProgress::GetFirstUnGetProgress(false, false);
    const std::string text = Fixed2(p);
    if (engine::Text* t = hbBiTF.Get()) t->text = text + "%";
    // The fill is parsed back from the label text, so bar and label cannot disagree: "45.68" shows
    // as 45.68% and fills 0.4568.
    if (engine::Image* img = hbProgress.Get())
        img->SetFillAmount(float(std::strtod(text.c_str(), nullptr) / 100.0));
}

// Full redraw for the shown kind: buy bars and tabs first, then the cells, then the level line and
// the money labels. The fight button and side panels return to their waiting state on the way.
void MyMainPage::UpdateUI(const std::any&) {
    for (size_t j = 0; j < buys.size(); ++j) {
        if (BuySoldierScript* bar = buys[j].Get()) bar->InitBuy();
        ZeroTop* tab = j < tops.size() ? tops[j].Get() : nullptr;
        // Bars and tabs pair up by index; a bar without a tab has been set up by now, and just the
        // tab work is skipped.
        if (!tab) continue;
        // Kinds count from 1 and tabs from 0, so kind 2 belongs to tops[1]. The toggle is switched
        // on before ChangeState, so that call already finds the new selection.
        if (int(j) == int(curType) - 1)
            if (ToggleExp* t = tab->toggle.Get()) t->SetIsOn(true);
        tab->ChangeState();
    }
    // The selected look goes to the shown kind's tab: given to the first tab while another kind is shown, it
    // would hide that tab (its image off, its marker hidden because its toggle is off).
    const size_t shown = size_t(int(curType) - 1);
    // The bound also catches a kind of 0: the subtraction gives -1, which becomes a huge size_t
    // and fails the test.
    if (shown < tops.size())
        if (ZeroTop* tab = tops[shown].Get()) tab->UpdateMyItem(true);
    ChooseShow(curType);
    ShowSolItem(curType);
    UpdataLevelForFight();
    ChangeHongBao();
    // UpdateHBUI writes suifh into this same label; in Show this call comes later, so bonusMoney
    // is what stays visible.
    if (engine::Text* t = fenHongTF.Get()) t->text = General(PlayUtil::Instance().play.bonusMoney) + "元";
}

void MyMainPage::UpdataLevel() {
    Play& play = PlayUtil::Instance().play;
    if (engine::Text* t = level.Get()) t->text = "第" + std::to_string(play.FightLevel) + "关";
    if (engine::Text* t = levelTF.Get()) t->text = "Lv." + std::to_string(play.Level);
    // A negative levPro means no value has been picked yet. Level 1 starts with an empty bar and
    // other levels get a random fill, kept in play so that later redraws do not make the bar jump.
    if (play.levPro < 0) play.levPro = play.Level == 1 ? 0.f : engine::Random::Range(0.f, 1.f);
    if (engine::Image* img = levImg.Get()) img->SetFillAmount(play.levPro);

    // Levels still to go until the next tier. At level 7 with unlock levels 5 and 10, the first is
    // passed over and the second gives 10 - 7 = 3. It stays 0 when no closed tier is left.
    int n = 0;
    const int tiers = int(StaticData::Instance().GetInfoList<CashTypeConfig>().size());
    for (int id = 1; id <= tiers; ++id) {
        auto it = play.redItemDatas.find(id);
        // A tier opens once the level reaches its unlock level: count to the first one still closed.
        if (it == play.redItemDatas.end() || it->second.unlockLevel <= play.Level) continue;
        n = it->second.unlockLevel - play.Level;
        break;
    }
    if (engine::Text* t = LevTF.Get()) t->text = "再升" + std::to_string(n) + "级解锁红包";
    // Both parts show while a reward is waiting, so the claim handlers call this method after
    // spending one to hide the part again.
    SetActive(linePart, play.onLineTime > 0);
    SetActive(UpPart, play.upTime > 0);
    // Puts the global speed back to testSpeed, whatever a boost had set, so every refresh that
    // passes through here also ends double speed.
    engine::Time::SetTimeScale(testSpeed);
}

// Resets the counters that run on elapsed time and makes sure the online-reward timer is running
// when it should be. The calendar-date reset is a separate one, in UpdateHBUI.
void MyMainPage::InitMyData() {
    Play& play = PlayUtil::Instance().play;
    const DateTime now = GameClock::GetGameTime();
    // Whole 24-hour periods since inDate, cut down: 23 hours give 0 and 47 hours give 1. The
    // absolute value makes a clock set back by a day or more count as a new day too.
    const int64_t days = std::llabs((now - play.inDate).count()) / kDayMillis;
    if (days >= 1) {
        play.xiAdTime = 0;
        play.onLineTime = 0;
        play.onLineAllTimes = 0;
        play.bonusTimes = 20;
        play.bonusMoney =
            float(Round2(engine::Random::Range(UIBonusPanel::randomMin, UIBonusPanel::randomMax)));
        GameData::Instance().playerInfo.CommitTimes = 0;
        // The next period is measured from this moment, not from midnight.
        play.inDate = now;
        TaskItemData::ResetTimes();
        PlayUtil::SavePlayData();

        // This member counts seconds towards the next reward, while play.onLineTime counts rewards
        // waiting to be claimed. A repeat that is already running goes on from zero.
        onLineTime = 0;
        if (!IsInvoking("OnLineBack")) InvokeRepeating("OnLineBack", 0, 1);

        PigMoneyData& pig = PigMoneyData::Instance();
        // After more than one day the last day's amount is no longer yesterday's, so both amounts
        // are cleared; after exactly one day DayUpdate handles the change.
        if (days > 1) {
            pig.SetLastDayPigMoney(0);
            pig.SetTodayDayPigMoney(0);
        } else {
            pig.DayUpdate();
            GameData::Instance().SaveMai("cqg_achieve", "");
        }
    } else if (play.onLineTime <= 0 && !IsInvoking("OnLineBack")) {
        // Same day: the timer starts when no reward is waiting, since OnLineBack stops itself
        // after earning one.
        InvokeRepeating("OnLineBack", 0, 1);
    }
    EventSystem::Broadcast(Const::IconChange);
}

void MyMainPage::ShowEffect() {
    SetActive(effect, true);
}
void MyMainPage::HideEffect() {
    SetActive(effect, false);
}
void MyMainPage::HideZhaMask() {
    SetActive(zhaMask, false);
}
void MyMainPage::ShowZhaMask() {
    SetActive(zhaMask, true);
}

// Leaves a level for the hub: drops the loaded level, swaps the two views and puts the shared
// display back under its hub parent. An empty root gives a warning, and the rest still runs.
void MyMainPage::ToHome() {
    if (engine::GameObject* r = root.Get(); r && r->childCount() > 0)
        engine::Destroy(r->child(0));
    else
        engine::Log::Warning("回到主页: 没有载入的关卡");
    SetActive(mainGame, true);
    SetActive(inGame, false);
    if (engine::GameObject* x = xianshi.Get(); x && zhu) {
        x->transform().SetParent(zhu.Get(), false);
        x->transform().SetLocalPosition({0, 0, 0});
    }
    if (engine::Button* b = setBt.Get()) b->gameObject()->SetActive(true);
    if (engine::Button* b = stopBt.Get()) b->gameObject()->SetActive(false);
    HideZhaMask();
    GameManager& gm = GameManager::Instance();
    // The level counts as over, and a pause set inside it must not carry on into the hub.
    gm.IsOver = true;
    gm.IsPause = false;
}

void MyMainPage::BgClickOnClick(bool, bool) {}
void MyMainPage::ChangeBack() {}

// This and the four methods after it can switch a dot on but have no way to switch it off.
void MyMainPage::RedPeo() {
    Dot(ObjectOf(newBt), true);
}
void MyMainPage::RedSign() {
    Dot(ObjectOf(signBt), true);
}
void MyMainPage::RedTask() {
    Dot(ObjectOf(taskBt), true);
}
// InitRed writes this same dot from the turntable's own state, so its next run replaces what is
// set here.
void MyMainPage::RedTurn() {
    Dot(ObjectOf(turnBt), true);
}
void MyMainPage::RedUp() {
    Dot(ObjectOf(upBt), true);
}

void MyMainPage::UpdateHBUI(const std::any&) {
    GameData& gd = GameData::Instance();
    PlayerInfo& info = gd.playerInfo;
    if (engine::Text* t = level.Get()) t->text = std::to_string(info.lev);
    if (engine::Text* t = hbBiTF.Get()) t->text = General(info.Hb);
    // Cuts to whole hundredths so the amount is not rounded up: Hb 12345 gives 123.45, cut to 123,
    // shown as 1.23. 10,000 Hb make one yuan.
    if (engine::Text* t = xianTF.Get())
        t->text = "≈" + Fixed2(double(int64_t(info.Hb / 100.f)) / 100.0) + "元";

    // Compares dates as text, so the reset comes with a new date even if less than 24 hours have
    // passed.
    const std::string today = FeatureUtil::Today();
    if (info.fhTime != today) {
        info.fhTime = today;
        const int n = engine::Random::Range(1, 5);
        info.suifh = Round2(engine::Random::Range(150.f, 250.f));
        info.curfh = n;
        gd.AddFhPre(StaticData::Instance().outBonus.logIn());
        // qwfh grows from day to day, while curfh above holds today's number alone.
        info.qwfh += n;
        // Emptied first so the list ends up with exactly n times, matching curfh.
        info.fhDic.clear();
        for (int i = 0; i < n; ++i) {
            const int hour = engine::Random::Range(1, 23);
            const int minute = engine::Random::Range(1, 59);
            const int second = engine::Random::Range(1, 59);
            info.fhDic.emplace_back(hour, minute, second);
        }
        info.dayLevel = 0;
        TurnUtil::Instance().turn.dayTurn = 0;
        info.daySign = false;
        info.dayAdNum = 0;
        info.dayBi = 0;
        info.dayDic = std::vector<bool>(5, false);
        info.onLineTime = 0;
        info.getOL = 0;
        TurnUtil::Instance().turn.TurntableNum = 10;
        // Player data and turntable data are stored separately, and the block above changed both,
        // so both need saving.
        gd.Save();
        TurnUtil::SaveTurnData();
    }
    // Placed after the date reset, which may just have put onLineTime back to 0 and so made
    // counting necessary again.
    if (!IsInvoking("StartLogTime")) {
        const auto& rows = StaticData::Instance().oLDic;
        // Rows are keyed from 1, so the key equal to the row count is the last one: with 5 rows,
        // key 5. Counting starts while the logged time is below that row's duration; an empty
        // table starts nothing.
        auto last = rows.find(int(rows.size()));
        if (last != rows.end() && info.onLineTime < last->second.duration())
            InvokeRepeating("StartLogTime", 0, 1);
    }
    if (engine::Text* t = fenHongTF.Get()) t->text = General(info.suifh) + "元";
    InitRed();
}

// Saves at every step, so the logged time survives the game being closed at any moment.
void MyMainPage::StartLogTime() {
    GameData& gd = GameData::Instance();
    gd.playerInfo.onLineTime += 1;
    gd.Save();
}

void MyMainPage::TurnBtOnClick() {
    PlayClick();
    UIManager::Show<TurntablePanel>();
    AdControl::Instance().UMStatistics("lottery_icon");
}
void MyMainPage::SignBtOnClick() {
    PlayClick();
    AdControl::Instance().UMStatistics("signin_icon");
    UIManager::Show<SignPanel>();
}
void MyMainPage::TouxiangBtOnClick() {
    PlayClick();
    UIManager::Show<SetPage>();
}
void MyMainPage::SetBtOnClick() {
    PlayOldClick();
    UIManager::Show<SetPage>();
}
void MyMainPage::StopBtOnClick() {
    PlayOldClick();
    UIManager::Show<StopPage>();
}
void MyMainPage::TiBtOnClick() {
    PlayOldClick();
    UIManager::Show<TixianPanel>();
}
void MyMainPage::LinBtOnClick() {
    PlayOldClick();
    UIManager::Show<FHPage>();
}
// The tap is reported twice, under a key ending in p through GameData and one ending in u through
// AdControl; the task and new buttons do the same.
void MyMainPage::UpBtOnClick() {
    PlayOldClick();
    UIManager::Show<UpTiPage>();
    GameData::Instance().SaveMai("levelup_iconp", "");
    AdControl::Instance().UMStatistics("levelup_iconu");
}
void MyMainPage::TaskBtOnClick() {
    PlayOldClick();
    UIManager::Show<DayFHPage>();
    GameData::Instance().SaveMai("task_iconp", "");
    AdControl::Instance().UMStatistics("task_iconu");
}
void MyMainPage::NewBtOnClick() {
    PlayOldClick();
    UIManager::Show<NewPeoPage>();
    GameData::Instance().SaveMai("new_iconp", "");
    AdControl::Instance().UMStatistics("new_iconu");
}

// Taps 1 to 10 each start a short double-speed boost. The eleventh starts the long one and locks
// the button until it runs out; a tap during the lock brings up the dialog instead.
void MyMainPage::JiaBtOnClick() {
    PlayClick();
    if (!canAdd) {
        if (DialogPage* dialog = UIManager::GetBase<DialogPage>()) dialog->ShowDialog(DialogType::AddTime);
        return;
    }
    addTimes += 1;
    const StaticData& sd = StaticData::Instance();
    engine::Handle<MyMainPage> self(this);
    engine::Image* bar = jiaPro.Get();
    // The tween only times the boost when the scene has no bar.
    auto fill = [this, bar](float from, float to, float seconds) {
        if (bar) {
            bar->SetFillAmount(from);
            return engine::UITweens::DOFillAmount(bar, to, seconds);
        }
        return engine::Tweens::Float(from, to, seconds, [](float) {}).SetTarget(this);
    };
    // The earlier tween must go first: its completion sets the speed to 1 and would cut the new
    // boost short.
    jiaTween.Kill();
    if (addTimes >= 11) {
        canAdd = false;
        jiaTime = sd.GlobalValue(Const::Global_UpSpeedTime, 1);
        engine::Time::SetTimeScale(2);
        // Linear, so the bar drains in step with the time left. Completion unlocks the button and
        // starts the tap count afresh.
        jiaTween = fill(1, 0, jiaTime).SetEase(engine::Ease::Linear).OnComplete([self] {
            MyMainPage* page = self.Get();
            if (!page) return;
            page->canAdd = true;
            page->addTimes = 0;
            engine::Time::SetTimeScale(1);
        });
        return;
    }
    // The short length is cut to whole seconds, so 2.7 becomes 2.
    jiaTime = std::trunc(sd.GlobalValue(Const::Global_UpSpeedTime, 0));
    engine::Time::SetTimeScale(2);
    // Running from 0 to 0 keeps the bar empty; the tween serves as a timer that brings normal
    // speed back.
    jiaTween = fill(0, 0, jiaTime).OnComplete([] { engine::Time::SetTimeScale(1); });
    // Locked taps and the eleventh tap have returned by now, so the report covers the short
    // boosts.
    const std::string lv = std::to_string(PlayUtil::Instance().play.FightLevel);
    GameData::Instance().SaveMai("quicken_iconp", lv);
    AdControl::Instance().UMStatistics("quicken_iconu", lv);
}

// One countdown step: with jiaTime 5 and maxJiaTime 10 it drops to 4 and fills 0.4. At zero or
// below the boost is closed.
void MyMainPage::BackJiaDeal() {
    jiaTime -= 1;
    if (engine::Image* bar = jiaPro.Get())
        bar->SetFillAmount(maxJiaTime > 0 ? jiaTime / float(maxJiaTime) : 0.f);  // no length: nothing to show
    if (jiaTime <= 0) EndJiaCountdown();
}

// Does nothing unless the countdown is running, so a boost timed by jiaTween alone is left
// untouched.
void MyMainPage::CancelJiaBack() {
    if (IsInvoking("BackJiaDeal")) EndJiaCountdown();
}

// Shared end of the countdown, whether it ran out or was cancelled. The tween is killed so that
// its completion cannot change the speed or the lock afterwards.
void MyMainPage::EndJiaCountdown() {
    engine::Time::SetTimeScale(1);
    if (engine::Image* bar = jiaPro.Get()) bar->SetFillAmount(0);
    jiaTween.Kill();
    canAdd = true;
    CancelInvoke("BackJiaDeal");
}

// One tick towards an online reward. With lineTimes at 60, the first 59 ticks return early and the
// 60th earns it; without config row 1 nothing is earned.
void MyMainPage::OnLineBack() {
    onLineTime += 1;
    const HongBaoConfig* row = StaticData::Instance().GetInfo<HongBaoConfig>(1);
    if (!row || float(onLineTime) < row->lineTimes()) return;
    Play& play = PlayUtil::Instance().play;
    // onLineTime is what waits to be claimed; onLineAllTimes is the running total that OnLineClaim
    // needs for its report.
    play.onLineTime += 1;
    play.onLineAllTimes += 1;
    // An earned reward must survive a restart before it is claimed.
    PlayUtil::SavePlayData();
    GameData::Instance().SaveMai("achieve_onlinep", "");
    AdControl::Instance().UMStatistics("achieve_onlineu", std::to_string(play.onLineAllTimes));
    // Stops after a reward, so the next one does not start building up until OnLineClaim has used
    // up those waiting.
    CancelInvoke("OnLineBack");
    onLineTime = 0;
    UpdataLevel();
}

// Path of a claim: this tap, then the ad, then the popup, then OnLineClaim. The waiting count
// drops in that last step, so an ad that does not finish or a popup that is not confirmed costs
// the player nothing.
void MyMainPage::OnLineBtOnClick() {
    PlayClick();
    if (PlayUtil::Instance().play.onLineTime <= 0) {
        ShowTip("当前无在线奖励可领取");
        return;
    }
    // Drawn before the ad and captured by value, so the popup gets this same amount however long
    // the ad takes.
    const float prize = FeatureUtil::DrawPrize();
    const std::string lv = std::to_string(PlayUtil::Instance().play.FightLevel);
    GameData::Instance().SaveMai("online_iconp", lv);
    AdControl::Instance().UMStatistics("online_iconu", lv);
    engine::Handle<MyMainPage> self(this);
    AdControl::Instance().ShowRwAd("zx_jl_video", [self, prize] {
        NewHBPage* popup = UIManager::GetBase<NewHBPage>();
        if (!popup || !self) return;
        popup->ToZhiOpen(
            prize, 0, "onLine", false, false,
            [self] {
                if (MyMainPage* page = self.Get()) page->OnLineClaim();
            },
            {}, true);
    });
}

void MyMainPage::OnLineClaim() {
    TaskItemData::AddNowNum(TaskItemData::TaskType::OnlineRed, 1);
    Play& play = PlayUtil::Instance().play;
    play.onLineTime -= 1;
    PlayUtil::SavePlayData();
    UpdataLevel();
    // Earned minus still waiting is the number claimed: 3 earned with 1 left reports 2. It relies
    // on the decrement above having been made.
    AdControl::Instance().UMStatistics("online_get", std::to_string(play.onLineAllTimes - play.onLineTime));
    // Restarts the timer that OnLineBack stopped, once nothing is left to claim.
    if (play.onLineTime <= 0 && !IsInvoking("OnLineBack")) InvokeRepeating("OnLineBack", 0, 1);
}

// Same path as the online reward, ending in UpClaim, which is where upTime is spent.
void MyMainPage::DiUpBtOnClick() {
    PlayClick();
    if (PlayUtil::Instance().play.upTime <= 0) {
        ShowTip("升级人物可获得升级奖励次数");
        return;
    }
    engine::Handle<MyMainPage> self(this);
    AdControl::Instance().ShowRwAd("sj_jl_video", [self] {
        GameData::Instance().SaveMai("upgrade_iconp", "");
        AdControl::Instance().UMStatistics("upgrade_iconu");
        // Here the prize is drawn after the ad, unlike in OnLineBtOnClick, so it reflects the
        // state at that moment.
        const float prize = FeatureUtil::DrawPrize();
        NewHBPage* popup = UIManager::GetBase<NewHBPage>();
        if (!popup || !self) return;
        popup->InitPage(
            prize, 0, "up", false, false,
            [self] {
                if (MyMainPage* page = self.Get()) page->UpClaim();
            },
            {}, 0);
    });
}

// Moves one unit from waiting to claimed; addUpTimes is the running number sent with the report.
// UpdataLevel then hides the upgrade part if none is left.
void MyMainPage::UpClaim() {
    Play& play = PlayUtil::Instance().play;
    play.upTime -= 1;
    play.addUpTimes += 1;
    PlayUtil::SavePlayData();
    UpdataLevel();
    AdControl::Instance().UMStatistics("upgrade_get", std::to_string(play.addUpTimes));
}

// Clears the hub for a fight: the decoration shrinks away and the side panels slide out. The boost
// tap count starts over.
void MyMainPage::FightBtOnClick() {
    AudioManager::Instance().PlayMusic(Const::Sound_fightBgm);
    FightManager::Instance()->StartFight();
    if (engine::GameObject* g = taoHua.Get()) engine::UITweens::DOScale(g, 0.f, 1.5f);
    addTimes = 0;
    // While this is false AutoHe goes on counting down but makes no merges, so the board stays
    // still during the fight.
    canHe = false;
    SlidePanels(-200, 200, 0.8f);
    GameManager::Instance().isFight = true;
}

void MyMainPage::TouBtOnClick() {
    PlayClick();
    isFirHe = true;
    FightManager::Instance()->ForLostDeal();
}

// Counterpart of FightBtOnClick: the fight button comes back and the panels return from -200 and
// 200 to 98 and -75.
void MyMainPage::UpdataLevelForFight() {
    if (FightScript* f = fightBt.Get()) {
        f->gameObject()->SetActive(true);
        f->InitFight();
    }
    SlidePanels(98, -75, 0.5f);
    UpdataLevel();
    engine::Time::SetTimeScale(testSpeed);
}

void MyMainPage::SlidePanels(float leftX, float rightX, float seconds) {
    if (engine::RectTransform* l = leftBox.Get()) engine::UITweens::DOAnchorPosX(l, leftX, seconds);
    if (engine::RectTransform* r = rightBox.Get()) engine::UITweens::DOAnchorPosX(r, rightX, seconds);
}

// Without a fight button the answer is false, which the hint code treats as a full squad.
bool MyMainPage::SquadNeedsFighters() const {
    const FightScript* f = fightBt.Get();
    return f && f->canAdd;
}

// Level-one hint, given while the squad lacks fighters, auto-merge is unused and no guide is
// running. It points at the first pair of equal level, or at the buy button when there is none.
void MyMainPage::OneLevelGui() {
    const Play& play = PlayUtil::Instance().play;
    if (GameManager::Instance().isGui || !SquadNeedsFighters() || play.FightLevel != 1 || play.isFirstAuto)
        return;
    UIGuidePanel* guide = Guide();
    if (!guide) return;
    engine::Handle<UIGuidePanel> g(guide);
    // Checks each pair once with the lower cell first, up to 11 and 12. With levels 1, 2, 1 in
    // cells 1 to 3 it picks cells 1 and 3.
    for (int i = 1; i <= 11; ++i) {
        for (int j = i + 1; j <= 12; ++j) {
            OneRole* a = View(i);
            OneRole* b = View(j);
            if (!a || !b || a->state != BoxState::SOLDIER || b->state != BoxState::SOLDIER) continue;
            if (a->GetMyLevel() != b->GetMyLevel()) continue;
            // heList counts from 0 like boxIndex, so cell 3 is entry 2. ShowSolItem assigns
            // boxIndex, so it has to run before this.
            const size_t ia = size_t(a->boxIndex), ib = size_t(b->boxIndex);
            // Captures indexes and a handle, not the cell pointers, and looks the targets up when
            // the hint is really shown.
            guide->DealShowCall([g, ia, ib] {
                UIGuidePanel* p = g.Get();
                if (!p) return;
                auto cell = [p](size_t k) { return k < p->heList.size() ? p->heList[k].Get() : nullptr; };
                p->StartFingerAnimHuaDong(cell(ia), cell(ib));
            });
            return;
        }
    }
    guide->DealShowCall([g] {
        if (UIGuidePanel* p = g.Get()) p->StartFingerAnimHuaDong(p->buy.Get());
    });
}

// Two independent hints: auto-merge from level 2 until its first use, and the fight button up to
// level 5 once the squad is full. Levels 2 to 5 can meet both tests, and the fight hint is then
// handed over second.
void MyMainPage::UpdataRuoGui() {
    const Play& play = PlayUtil::Instance().play;
    UIGuidePanel* guide = Guide();
    if (!guide) return;
    engine::Handle<UIGuidePanel> g(guide);
    if (play.FightLevel > 1 && !play.isFirstAuto)
        guide->DealShowCall([g] {
            if (UIGuidePanel* p = g.Get()) p->StartFingerAnim(p->autoTarget.Get());
        });
    if (play.FightLevel <= 5 && !SquadNeedsFighters())
        guide->DealShowCall([g] {
            if (UIGuidePanel* p = g.Get()) p->StartFingerAnimHuaDong(p->fight.Get());
        });
}

void MyMainPage::ShowButtonAnim() {
    BuySoldierScript* bar = GetBuyItem(curType);
    UiXianPlayer* figure = bar ? bar->uiPlayItem.Get() : nullptr;
    if (!figure) return;
    engine::GameObject* go = figure->gameObject();
    if (go->transform().localScale().x > 0.6f) engine::Tweens::Kill(go, true);
    // A short pulse: the figure grows to 0.3 in 0.2 s and then snaps back to its resting size of
    // 0.2. The handle covers the figure being destroyed meanwhile.
    engine::UITweens::DOScale(go, 0.3f, 0.2f).OnComplete([h = engine::Handle<engine::GameObject>(go)] {
        if (engine::GameObject* g = h.Get()) g->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    });
}

// ---------------------------------------------------------------------------------------------- board

OneRole* MyMainPage::View(int i) {
    // Cells count from 1 and are found by their BoxKey; an unregistered or dead cell gives null,
    // and the loops below skip it.
    const auto& boxes = GameManager::Instance().allBoxes;
    auto it = boxes.find(TypeRoles::BoxKey(i));
    return it == boxes.end() ? nullptr : it->second.Get();
}

// Reads curType and not the event argument, so curType must hold the new kind before the event is
// sent.
void MyMainPage::ChangeType(const std::any&) {
    ChooseShow(curType);
    ShowSolItem(curType);
}

void MyMainPage::ChooseShow(RoleType r) {
    for (const auto& h : buys)
        if (BuySoldierScript* bar = h.Get()) bar->gameObject()->SetActive(bar->type == r);
}

// Points every cell at the data of kind r. It also sets the zero-based boxIndex that OneLevelGui
// uses, so cell 1 gets 0.
void MyMainPage::ShowSolItem(RoleType r) {
    for (int i = 1; i <= TypeRoles::kCells; ++i) {
        OneRole* view = View(i);
        if (!view) continue;
        view->boxIndex = i - 1;
        view->InitRole(TypeRoles::BoxKey(i), r);
    }
}

// A change to a kind that is not on screen needs no redraw here, because ShowSolItem reads it when
// that kind is shown. The cell is refreshed through its key, not from the passed data.
void MyMainPage::AddBoxDeal(const std::string& boxKey, const OneRoleData&, RoleType r) {
    if (r != curType) return;
    const auto& boxes = GameManager::Instance().allBoxes;
    auto it = boxes.find(boxKey);
    if (it != boxes.end())
        if (OneRole* view = it->second.Get()) view->InitRole(boxKey, r);
}

// First bar of that kind, or null; the three forwarding methods below then do nothing.
BuySoldierScript* MyMainPage::GetBuyItem(RoleType r) const {
    for (const auto& h : buys)
        if (BuySoldierScript* bar = h.Get(); bar && bar->type == r) return bar;
    return nullptr;
}

void MyMainPage::ForAddKt(RoleType r) {
    if (BuySoldierScript* bar = GetBuyItem(r)) bar->AddKt();
}
void MyMainPage::ForAddKj(RoleType r) {
    if (BuySoldierScript* bar = GetBuyItem(r)) bar->AddKjBox();
}
void MyMainPage::ForBuChongKj(RoleType r) {
    if (BuySoldierScript* bar = GetBuyItem(r)) bar->ToSuppleKj();
}

// Goes to the hidden bars as well, so switching kinds does not bring up a bar in the wrong state.
void MyMainPage::ChangeBuyState(bool b) {
    for (const auto& h : buys) {
        BuySoldierScript* bar = h.Get();
        if (!bar) continue;
        if (b)
            bar->SetNormal();
        else
            bar->SetRecovery();
    }
}

void MyMainPage::MoveItemBase(engine::Vector2 pos) {
    engine::RectTransform* rt = move.Get();
    if (!rt) return;
    const engine::Canvas* canvas = rt->gameObject()->GetComponentInParent<engine::Canvas>();
    const engine::Camera* cam = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    engine::Vector3 world;
    // Turns the screen point into a world point on the card's own plane. If that fails, the card
    // stays at its last place.
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, pos, cam, world))
        rt->gameObject()->transform().SetPosition(world);
}

void MyMainPage::ChangeItemBase(const ArmsConfig& arms) {
    if (BotanyBase* card = moveBase.Get()) card->UpdateItemUI(arms, true);
}

// Ends a drag by moving the card to the outBox position, leaving it active.
void MyMainPage::UpItemBase() {
    engine::RectTransform* rt = move.Get();
    engine::GameObject* park = outBox.Get();
    if (rt && park) rt->gameObject()->transform().SetPosition(park->transform().position());
}

// Drag look for the board: the lifted cell gets its own look, cells of equal level are marked as
// targets and the other soldiers turn grey. With a null cell the level to match is 0. HideDiPart
// must follow.
void MyMainPage::ShowDiPart(OneRole* o) {
    const int level = o ? o->GetMyLevel() : 0;
    for (int i = 1; i <= TypeRoles::kCells; ++i) {
        OneRole* view = View(i);
        if (!view) continue;
        // Comes before the state test so that empty cells stop taking touches too.
        view->SetBoxesTouchable(false);
        if (view->state != BoxState::SOLDIER) continue;
        BotanyBase* card = view->sol.Get();
        if (view == o) {
            if (card) card->ShowTouMing();
        } else if (view->GetMyLevel() == level) {
            view->ShowDragPart();
        } else if (card) {
            card->ShowGray();
        }
    }
}

// Undoes ShowDiPart on all cells without asking which were changed, so it also works when the
// board has altered during the drag. Skipping it would leave the cells untouchable.
void MyMainPage::HideDiPart() {
    for (int i = 1; i <= TypeRoles::kCells; ++i) {
        OneRole* view = View(i);
        if (!view) continue;
        view->SetBoxesTouchable(true);
        view->HideDragPart();
        if (BotanyBase* card = view->sol.Get()) card->ShowWhite();
    }
}

void MyMainPage::AutoHeBtOnClick() {
    PlayClick();
    Play& play = PlayUtil::Instance().play;
    const int seconds = engine::Mathf::TruncToInt(StaticData::Instance().GlobalValue(Const::Global_AutoTime));
    engine::Handle<MyMainPage> self(this);
    // The first use is free; later ones go through an ad and a popup, and the time is added when
    // the popup calls back.
    if (play.isFirstAuto) {
        AdControl::Instance().ShowRwAd("zdhc_video", [self, seconds] {
            NewHBPage* popup = UIManager::GetBase<NewHBPage>();
            if (!popup) return;
            const HbFillConfig row = RedProgress::GetNowProgressInfo();
            popup->InitPage(engine::Random::Range(row.min_a(), row.max_a()), 0, "", false, false,
                            [self, seconds] {
                                if (MyMainPage* page = self.Get()) {
                                    // Added to what is left: with 20 s remaining and 30 s granted,
                                    // the countdown goes on from 50.
                                    page->autoTime += seconds;
                                    page->StartAutoHe();
                                }
                            },
                            {});
        });
    } else {
        autoTime += seconds;
        StartAutoHe();
        // Saved at once so a restart does not grant the free use again; it also stops the
        // auto-merge hints, which test this flag.
        play.isFirstAuto = true;
        PlayUtil::SavePlayData();
        if (GameManager::Instance().isGui)
            if (UIGuidePanel* guide = Guide()) guide->DealHideCall();
    }
    const std::string lv = std::to_string(play.FightLevel);
    GameData::Instance().SaveMai("auto_iconp", lv);
    AdControl::Instance().UMStatistics("auto_iconu", lv);
}

void MyMainPage::StartAutoHe() {
    if (autoTime <= 0) {
        SetActive(autoBox, false);
        return;
    }
    SetActive(autoBox, true);
    if (engine::Text* t = autoTF.Get()) t->text = TimeExtension::GetSecondString2(autoTime);
    // The test lets added time extend the running countdown. A second repeat would take two
    // seconds off for each one that passes.
    if (!IsInvoking("AutoHe")) InvokeRepeating("AutoHe", 1, 1);
}

// Time runs down even while merging is off. The merge comes before the end test, so the final
// tick, from 1 to 0, can still merge a pair.
void MyMainPage::AutoHe() {
    autoTime -= 1;
    if (engine::Text* t = autoTF.Get()) t->text = TimeExtension::GetSecondString2(std::max(autoTime, 0));
    if (canHe) HeChengDeal();
    if (autoTime <= 0) {
        SetActive(autoBox, false);
        CancelInvoke("AutoHe");
    }
}

// Makes at most one merge per call, the higher cell going into the lower. With levels 2, 1, 1 in
// cells 1 to 3, cell 3 goes into cell 2, and a pair formed by that waits for the next tick.
void MyMainPage::HeChengDeal() {
    for (int a = 1; a <= 11; ++a) {
        OneRole* target = View(a);
        if (!target || target->state != BoxState::SOLDIER) continue;
        for (int b = a + 1; b <= 12; ++b) {
            OneRole* source = View(b);
            if (!source || source->state != BoxState::SOLDIER) continue;
            if (target->GetMyLevel() != source->GetMyLevel()) continue;
            target->HeChengItem(source);
            // Stops here because the merge has changed the cells the loops are reading.
            return;
        }
    }
}

// Run after a change to the board to bring the level-one hint up to date. ischange moves from 1 to
// 2 to 3, so the closing step happens once.
void MyMainPage::AfterBoardAction() {
    GameManager& gm = GameManager::Instance();
    const Play& play = PlayUtil::Instance().play;
    const bool needs = SquadNeedsFighters();
    if (gm.ischange == 1 && play.FightLevel == 1 && GuideFlag(2) && !needs) gm.ischange = 2;
    UIGuidePanel* guide = Guide();
    // Fighters are still missing: the old hint goes first, since it may point at cells that have
    // just merged, and a new target is picked.
    if (play.FightLevel == 1 && GuideFlag(2) && needs) {
        if (guide) guide->DealHideCall();
        OneLevelGui();
    }
    // Also reached in the same call that set 2 above, so filling the squad takes ischange from 1
    // to 3 at once and hides the hint.
    if (gm.ischange == 2) {
        gm.ischange = 3;
        if (!needs && guide) guide->DealHideCall();
    }
}
