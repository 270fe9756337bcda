/*
 * Shows one day of the newcomer programme at a time and decides which day tabs may be opened. A
 * showing goes through InitRed, which picks the latest open day, draws its rows and moves the tabs
 * to it; a player's tap goes through TabSwitch, which either draws the day or puts the tab back.
 * Both rest on two gates, the claimed progress in newDay and the whole days given by DayCount.
 */
#include "xiake/features/NewPeoPage.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/UITweens.h"
#include "xiake/features/FeatureWidgets.h"
#include "xiake/features/NewItem.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/GameData.h"

using namespace feature_widgets;

namespace {
constexpr int64_t kDayMillis = 24LL * 60 * 60 * 1000;
}  // namespace

int NewPeoPage::DayCount() {
    const TimeSpan span = GameClock::GetGameTime() - GameData::Instance().playerInfo.newTime;
    // Division drops the part day: 47 hours give 1, so day 2 is open and day 3 is not.
    return int(std::llabs(span.count()) / kDayMillis);
}

void NewPeoPage::Awake() {
    Bind(btn_Cancel, this, &NewPeoPage::Hide);
    Bind(weiBt, this, &NewPeoPage::WeiBtOnClick);
    EventSystem::Register(Const::NewPeoEvent, EventHandler(this, &NewPeoPage::OnProgress));
    EventSystem::Register(Const::ChangeListEvent, EventHandler(this, &NewPeoPage::OnListChange));
    engine::Handle<NewPeoPage> self(this);
    for (size_t k = 0; k < toggles.size(); ++k)
        if (engine::Toggle* t = toggles[k].Get())
            t->onValueChanged.AddListener(this, [self, k](bool on) {
                NewPeoPage* p = self.Get();
                // A switch made by SwitchOn must not come back as a tap, and the tab being turned
                // off reports too, hence the test of on.
                if (p && on && !p->quiet_ && p->shown_) p->TabSwitch(int(k));
            });
}

void NewPeoPage::Show() {
    UIBase::Show();
    shown_ = true;
    InitRed();
}

void NewPeoPage::Hide() {
    UIBase::Hide();
}

void NewPeoPage::DrawRows(int day) {
    for (const auto& h : items)
        if (NewItem* row = h.Get()) row->InitItem(day);
}

void NewPeoPage::SwitchOn(int k) {
    if (k < 0 || size_t(k) >= toggles.size()) return;
    engine::Toggle* t = toggles[size_t(k)].Get();
    if (!t) return;
    quiet_ = true;
    t->SetIsOn(true);
    quiet_ = false;
}

void NewPeoPage::InitRed() {
    const PlayerInfo& info = GameData::Instance().playerInfo;
    const int d = DayCount();
    // The smaller of the two gates wins: newDay 4 with 1 whole day passed gives day 2, with 5 days
    // passed it gives day 4.
    int n = d < info.newDay - 1 ? d + 1 : info.newDay;
    // After the last day (newDay 7) there is no seventh tab: stay on the last one.
    if (!toggles.empty()) n = std::min(n, int(toggles.size()));
    n = std::max(n, 1);
    DrawRows(n);
    curInd = n - 1;
    SwitchOn(curInd);
    if (engine::Text* t = preTF.Get()) t->text = NumberText::General(info.newPeoPre);
    if (engine::Image* img = jinPre.Get()) img->SetFillAmount(info.newPeoPre / 100.f);
}

void NewPeoPage::TabSwitch(int k) {
    const PlayerInfo& info = GameData::Instance().playerInfo;
    // Unclaimed rows are reported before a missing day. With newDay 3 and 1 day passed, k = 2
    // passes here and fails on the day count.
    if (info.newDay < k + 1) {
        SwitchOn(curInd);
        Toast("先完成前一档的任务");
    } else if (DayCount() >= k) {
        curInd = k;
        DrawRows(k + 1);
    } else {
        SwitchOn(curInd);
        Toast("请在第" + std::to_string(k + 1) + "天登陆解锁");
    }
}

void NewPeoPage::OnProgress(const std::any&) {
    const float pre = GameData::Instance().playerInfo.newPeoPre;
    if (engine::Text* t = preTF.Get()) t->text = NumberText::General(pre);
    // Progress gained while the page lives is animated, whereas InitRed sets the bar at once.
    if (engine::Image* img = jinPre.Get()) engine::UITweens::DOFillAmount(img, pre / 100.f, kFillTime);
}

void NewPeoPage::OnListChange(const std::any&) {
    // Hide leaves shown_ set, so after the first showing a hidden page redraws too.
    if (shown_) DrawRows(curInd + 1);
}

void NewPeoPage::WeiBtOnClick() {
    Toast(GameData::Instance().playerInfo.newPeoPre >= 100 ? "提现名额已用完"
                                                           : "进度满100可直接提现10元现金");
}
