/*
 * Shows one daily task and takes it from reached to claimed. InitItem compares the counter of the
 * row's type with its goal and shows one of three things: the button that leads to the task, the
 * claim button or the claimed mark. A claim runs from GetBtOnClick through the video and the popup
 * to Claim, which sets the flag in playerInfo.dayDic that InitItem reads at the next redraw.
 */
#include "xiake/features/DayItem.h"

#include <algorithm>

#include "xiake/bridge/AdControl.h"
#include "xiake/features/DayFHPage.h"
#include "xiake/features/FeatureWidgets.h"
#include "xiake/features/SignPanel.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/features/TurntablePanel.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"

using namespace feature_widgets;

namespace {
// The target must not be 0, because InitItem divides by it for the fill.
struct Goal {
    float count;
    float target;
};

// The counter and target of a type; nullopt for a type without a goal.
std::optional<Goal> GoalOf(int type) {
    const PlayerInfo& info = GameData::Instance().playerInfo;
    switch (type) {
        case 1:
            return Goal{info.dayLevel, 15};
        case 2:
            return Goal{TurnUtil::Instance().turn.dayTurn, 3};
        case 3:
            return Goal{info.daySign ? 1.f : 0.f, 1};
        case 4:
            return Goal{info.dayAdNum, 5};
        case 5:
            return Goal{info.dayBi, 40000};
        default:
            return std::nullopt;
    }
}
}  // namespace

// The goals of GoalOf are written out in these texts, 40000 as "4W", so a changed target needs a
// changed text.
std::string DayItem::Caption(int type) {
    switch (type) {
        case 1:
            return "今日累积通关15关";
        case 2:
            return "今日转盘抽奖3次";
        case 3:
            return "领取签到奖励";
        case 4:
            return "今日观看视频5次";
        case 5:
            return "今日累积赚取4W红包币";
        default:
            return "";
    }
}

// Types count from 1 and flags from 0, so type 5 reads flag 4. An empty list or a type out of
// range counts as unclaimed; testing the lower bound first keeps a negative type from turning into
// a huge size.
bool DayItem::Claimed(int type) {
    const auto& flags = GameData::Instance().playerInfo.dayDic;
    return type >= 1 && size_t(type) <= flags.size() && flags[size_t(type - 1)];
}

void DayItem::Awake() {
    Bind(getBt, this, &DayItem::GetBtOnClick);
    Bind(finBt, this, &DayItem::FinBtOnClick);
}

void DayItem::InitItem(int index) {
    // All three start hidden, as a redraw may find the task in another state than before.
    SetShown(allGBt, false);
    SetShown(getBt, false);
    SetShown(finBt, false);
    auto& rows = StaticData::Instance().dTDic;
    auto row = rows.find(dayType);
    dayTask = row == rows.end() ? std::nullopt : std::optional<DayTaskConfig>(row->second);
    // The index decides just the striped background; the task itself comes from dayType.
    SetShown(diImg, index % 2 == 0);
    if (engine::Text* t = top.Get()) t->text = Caption(dayType);
    if (engine::Text* t = biNum.Get()) t->text = dayTask ? std::to_string(dayTask->videoReward()) : "";

    canGet = false;
    if (const std::optional<Goal> goal = GoalOf(dayType)) {
        canGet = goal->count >= goal->target;
        // Capped at the target: 18 of 15 levels reads "15/15" with a full bar, 6 reads "6/15" with
        // a fill of 0.4.
        const float shown = canGet ? goal->target : goal->count;
        if (engine::Text* t = preTF.Get())
            t->text = NumberText::General(shown) + "/" + NumberText::General(goal->target);
        if (engine::Image* img = jinPre.Get()) img->SetFillAmount(shown / goal->target);
    } else if (engine::Text* t = preTF.Get()) {
        t->text = "";
    }

    // The goal is tested before the flag, so a claimed task whose counter is below its target
    // shows the task button, not the claimed mark.
    if (!canGet) {
        SetShown(finBt, true);
    } else if (Claimed(dayType)) {
        SetShown(allGBt, true);
    } else {
        // Runs at each redraw of a reached, unclaimed task. A listener of Red_Task must therefore
        // bear repeats and must not answer by redrawing this row, which would lead back here.
        GameData::Instance().SaveMai("arrive_request_task", std::to_string(dayType));
        SetShown(getBt, true);
        EventSystem::Broadcast(Const::Red_Task);
    }
}

void DayItem::GetBtOnClick() {
    if (!dayTask) return;
    engine::Handle<DayItem> self(this);
    AdControl::Instance().ShowRwAd(kVideo, [self] {
        DayItem* row = self.Get();
        NewHBPage* popup = UIManager::GetBase<NewHBPage>();
        // Checked again because time passes during the video: the row may be gone, or a redraw may
        // have left it without a config row.
        if (!row || !popup || !row->dayTask) return;
        popup->InitPage(
            float(row->dayTask->reward()), float(row->dayTask->videoReward()), "day", false, false,
            [self] {
                if (DayItem* r = self.Get()) r->Claim();
            },
            {}, 0);
    });
}

void DayItem::Claim() {
    GameData& gd = GameData::Instance();
    auto& flags = gd.playerInfo.dayDic;
    // Before the first daily draw the list is empty: it gets its five flags here rather than losing the
    // claim.
    if (flags.size() < size_t(kTypes)) flags.resize(size_t(kTypes), false);
    // The list now has at least kTypes flags, so this stops just a row whose type has no flag.
    if (dayType < 1 || dayType > int(flags.size())) return;
    flags[size_t(dayType - 1)] = true;
    SetShown(allGBt, true);
    SetShown(getBt, false);
    gd.SaveMai("get_request_task", std::to_string(dayType));
    gd.AddFhPre(StaticData::Instance().outBonus.task());
    gd.Save();  // the flag, also when the progress is at its cap and AddFhPre saves nothing
    // Comes after the flag is set, so this claim counts: with four of five flags set before, the
    // fifth sends the report.
    if (std::all_of(flags.begin(), flags.end(), [](bool b) { return b; })) gd.SaveMai("task_num", "");
}

// A missing page skips only the hiding; types 2 and 3 still open their panel.
void DayItem::FinBtOnClick() {
    DayFHPage* page = UIManager::GetBase<DayFHPage>();
    switch (dayType) {
        case 1:
            // Unless IsOver is set, the press leaves the page open and does nothing.
            if (GameManager::Instance().IsOver && page) page->Hide();
            break;
        case 2:
            if (page) page->Hide();
            UIManager::Show<TurntablePanel>();
            break;
        case 3:
            if (page) page->Hide();
            UIManager::Show<SignPanel>();
            break;
        case 4:
        case 5:
            if (page) page->Hide();
            break;
        default:
            break;
    }
}
