/*
 * Moves the event record through sign-up, waiting for another date, and collecting, and draws the
 * page from that record. ZhiBtOnClick signs up, GetBtOnClick plays the video, and Collected pays
 * and advances the day. Both changes follow one order: alter the record, save it, redraw, then
 * broadcast MainEvent so that listeners read the new state. BuildDays must run before Day can find
 * a row, which Show takes care of.
 */
#include "xiake/features/LimitPage.h"

#include "engine/Log.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/features/FeatureWidgets.h"
#include "xiake/features/LimitCtro.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/GoldAnim.h"

using namespace feature_widgets;

bool LimitPage::GetRed() {
    const LimitData& d = LimitCtro::Instance().limitPage;
    // Signed up today gives no dot; from the next date on the dot is back, because the reward can
    // then be collected.
    return !d.isBao || !TimeExtension::IsSameDay(GameClock::GetGameTime(), d.baoTimes);
}

void LimitPage::Awake() {
    Bind(zhiBt, this, &LimitPage::ZhiBtOnClick);
    Bind(getBt, this, &LimitPage::GetBtOnClick);
    engine::Handle<LimitPage> self(this);
    if (engine::Button* b = closeBt.Get())
        b->onClick.AddListener(this, [self] {
            if (LimitPage* p = self.Get()) p->UIBase::Hide();
        });
}

void LimitPage::BuildDays() {
    if (!limitDic.empty()) return;
    // emplace ignores a day number that is already present, so the first row of a repeated day
    // wins.
    for (const LimitConfig& row : LimitCtro::Instance().limitConfigs()) limitDic.emplace(row.day(), row);
}

const LimitConfig* LimitPage::Day(int day) const {
    auto it = limitDic.find(day);
    return it == limitDic.end() ? nullptr : &it->second;
}

void LimitPage::Show() {
    UIBase::Show();
    const std::string level = std::to_string(PlayUtil::Instance().play.FightLevel);
    SendPair("xshd_showp", "xshd_showu", level);
    BuildDays();
    ChangeUI();
}

void LimitPage::ChangeUI() {
    const LimitData& d = LimitCtro::Instance().limitPage;
    // Everything is hidden first, so each branch below names only what it shows, and a day without
    // a row leaves these widgets hidden.
    SetShown(tipTF, false);
    SetShown(zhiBt, false);
    SetShown(getBt, false);
    SetShown(baoTF, false);
    const LimitConfig* day = Day(d.getIndex);
    if (!day) {
        engine::Log::Error("限时活动: 配置表没有第" + std::to_string(d.getIndex) + "天");
        return;
    }
    if (engine::Text* t = numTF.Get()) t->text = day->hbTip();
    engine::Text* tip = tipTF.Get();
    if (tip) tip->text = day->baoTip();
    // Undoes the disabling done in the signed-up state; without it the next day's sign-up button
    // would stay dead.
    if (engine::Button* b = zhiBt.Get()) b->SetInteractable(true);
    // One state only: after the last day the record stays signed up from an earlier date, which must not
    // offer the collect again.
    if (d.isOver) {
        SetShown(tipTF, true);
        if (tip) tip->text = "活动已结束";
    } else if (!d.isBao) {
        SetShown(zhiBt, true);
        SetShown(tipTF, true);
        if (tip) tip->text = day->preTip();
    } else if (TimeExtension::IsSameDay(GameClock::GetGameTime(), d.baoTimes)) {
        // Signed up today: the button stays visible but cannot be pressed, and the tip keeps the
        // baoTip text set above.
        SetShown(tipTF, true);
        SetShown(baoTF, true);
        SetShown(zhiBt, true);
        if (engine::Button* b = zhiBt.Get()) b->SetInteractable(false);
    } else {
        SetShown(getBt, true);
        SetShown(tipTF, true);
        if (tip) tip->text = day->preTip();
    }
}

void LimitPage::ZhiBtOnClick() {
    LimitCtro& ctro = LimitCtro::Instance();
    LimitData& d = ctro.limitPage;
    const LimitConfig* day = Day(d.getIndex);
    // Signing up again would move baoTimes to now and push the collection to a later date, so a
    // repeated press does nothing.
    if (!day || d.isOver || d.isBao) return;
    GameData::Instance().SaveMai("xshd_apply", NumberText::General(day->hbRew()));
    d.isBao = true;
    d.baoTimes = GameClock::GetGameTime();
    ctro.Save();
    ChangeUI();
    EventSystem::Broadcast(Const::MainEvent);
}

void LimitPage::GetBtOnClick() {
    engine::Handle<LimitPage> self(this);
    // The page may be gone by the time the video ends, so the callback goes through the handle.
    AdControl::Instance().ShowRwAd(kVideo, [self] {
        if (LimitPage* p = self.Get()) p->Collected();
    });
}

void LimitPage::Collected() {
    LimitCtro& ctro = LimitCtro::Instance();
    LimitData& d = ctro.limitPage;
    const LimitConfig* day = Day(d.getIndex);
    // The video may answer after the page changed state: only a reward that is ready is paid.
    if (!day || d.isOver || !d.isBao || TimeExtension::IsSameDay(GameClock::GetGameTime(), d.baoTimes))
        return;
    // Taken before getIndex moves on, so the reward and the analytics belong to the day being
    // collected.
    const float cash = day->hbRew();
    GameData::Instance().SaveMai("xshd_get", NumberText::General(cash));
    MyMainPage* main = MainPage();
    if (GoldAnim* layer = main ? main->top.Get() : nullptr)
        layer->DoAnim(kCoins, zhiBt ? zhiBt->gameObject() : gameObject(), 0, cash);
    else
        engine::Log::Error("限时活动: 没有奖励飞入层, " + NumberText::General(cash) + " 元未发放");
    d.getIndex += 1;
    // With days 1 to 7, collecting day 2 makes getIndex 3 and reopens sign-up. Collecting day 7
    // finds no day 8, so getIndex returns to 7 and isOver is set while isBao stays true. A missing
    // number ends the event, so the days must run without gaps.
    if (Day(d.getIndex)) {
        d.isBao = false;
    } else {
        d.getIndex = limitDic.empty() ? d.getIndex - 1 : limitDic.rbegin()->first;
        d.isOver = true;
    }
    ctro.Save();
    ChangeUI();
    EventSystem::Broadcast(Const::MainEvent);
}
