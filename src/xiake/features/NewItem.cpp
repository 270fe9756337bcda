/*
 * Draws one task of a newcomer day and books its claim. InitItem picks the day's row, compares the
 * counter of dayType with the target and shows exactly one of go-to, claim or claimed.
 * GetBtOnClick relies on the toInd, canGet and task left by that drawing, so InitItem must run
 * first. A claim sets the day's flag, adds the gain to newPeoPre, saves and then broadcasts
 * NewPeoEvent.
 */
#include "xiake/features/NewItem.h"

#include "xiake/features/FeatureWidgets.h"
#include "xiake/features/NewPeoPage.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/features/TurntablePanel.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/NumberText.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIManager.h"

using namespace feature_widgets;

namespace {
const std::vector<int>* PairOf(const WelfareConfig& row, int type) {
    switch (type) {
        case 1:
            return &row.levelTask();
        case 2:
            return &row.videoTask();
        case 3:
            return &row.propTask();
        case 4:
            return &row.cashTask();
        default:
            return nullptr;
    }
}

std::string Caption(int type, int t) {
    const std::string n = std::to_string(t);
    switch (type) {
        case 1:
            return "累计通关" + n + "关";
        case 2:
            return "累计观看视频" + n + "次";
        case 3:
            return "累计转盘抽奖" + n + "次";
        case 4:
            return "累计赚取" + n + "红包币";
        default:
            return "";
    }
}

// The counter of a type as it is shown; nullopt for an unknown type.
std::optional<float> CounterOf(int type) {
    const PlayerInfo& info = GameData::Instance().playerInfo;
    switch (type) {
        case 1:
            // FightLevel is the level being played, so the levels cleared are one fewer: at level
            // 16 the counter is 15.
            return float(PlayUtil::Instance().play.FightLevel - 1);
        case 2:
            return float(info.leiAd);
        case 3:
            return float(TurnUtil::Instance().turn.leiTurn);
        case 4:
            return info.Hb;
        default:
            return std::nullopt;
    }
}
}  // namespace

// Returns a pointer into the given day, so writing through it changes the player record itself; an
// unknown type gives null.
bool* NewItem::Flag(WelData& day, int type) {
    switch (type) {
        case 1:
            return &day.levelTask;
        case 2:
            return &day.videoTask;
        case 3:
            return &day.propTask;
        case 4:
            return &day.cashTask;
        default:
            return nullptr;
    }
}

void NewItem::Awake() {
    Bind(getBt, this, &NewItem::GetBtOnClick);
    Bind(finBt, this, &NewItem::FinBtOnClick);
}

void NewItem::InitItem(int day) {
    // All three are hidden first because the same row can be drawn again for another day or state.
    SetShown(allGBt, false);
    SetShown(getBt, false);
    SetShown(finBt, false);
    toInd = day;
    const auto& rows = StaticData::Instance().welfareDic;
    auto row = rows.find(day);
    dayTask = row == rows.end() ? std::nullopt : std::optional<WelfareConfig>(row->second);
    const std::vector<int>* pair = dayTask ? PairOf(*dayTask, dayType) : nullptr;
    task = pair ? *pair : std::vector<int>{};
    if (engine::Text* t = top.Get()) t->text = Caption(dayType, target());
    if (engine::Text* t = top1.Get()) t->text = "提现进度+" + std::to_string(gain());

    canGet = false;
    // A missing row or an unknown type gives no counter: canGet stays false, the progress text is
    // empty and the go-to button is shown.
    const std::optional<float> counter = dayTask ? CounterOf(dayType) : std::nullopt;
    if (counter) {
        canGet = *counter >= float(target());
        std::string shown = std::to_string(target());
        // A met goal shows the target instead of the counter, so 22 of 15 reads "(15/15)" while 12
        // reads "(12/15)". Type 4 goes through NumberText because its counter is not cut to a
        // whole number.
        if (!canGet) shown = dayType == 4 ? NumberText::General(*counter) : std::to_string(int(*counter));
        if (engine::Text* t = preTF.Get()) t->text = "(" + shown + "/" + std::to_string(target()) + ")";
    } else if (engine::Text* t = preTF.Get()) {
        t->text = "";
    }

    auto& days = GameData::Instance().playerInfo.newDic;
    // The cast turns a negative day into a huge index, so this one test rejects both ends of the
    // range.
    bool* flag = size_t(day) < days.size() ? Flag(days[size_t(day)], dayType) : nullptr;
    // The goal is tested before the flag, so the claimed mark needs both a met goal and a set
    // flag.
    if (!canGet) {
        SetShown(finBt, true);
    } else if (flag && *flag) {
        SetShown(allGBt, true);
    } else {
        // Day and type are joined without a separator: day 1 with type 3 sends "13".
        GameData::Instance().SaveMai("arrive_request_new", std::to_string(day) + std::to_string(dayType));
        SetShown(getBt, true);
        EventSystem::Broadcast(Const::Red_Peo);
    }
}

void NewItem::GetBtOnClick() {
    GameData& gd = GameData::Instance();
    PlayerInfo& info = gd.playerInfo;
    if (!canGet || size_t(toInd) >= info.newDic.size()) return;
    WelData& day = info.newDic[size_t(toInd)];
    bool* flag = Flag(day, dayType);
    // The flag is set before the gain is added, so a second press stops here and cannot add it
    // twice.
    if (!flag || *flag) return;
    *flag = true;
    info.newPeoPre += float(gain());
    Toast("进度值+" + std::to_string(gain()));
    SetShown(finBt, false);
    SetShown(getBt, false);
    SetShown(allGBt, true);
    // A set flag has already returned above, so this holds only on the press that completes the
    // fourth task, and newDay rises once per day entry.
    if (day.levelTask && day.videoTask && day.propTask && day.cashTask) {
        info.newDay += 1;
        gd.SaveMai("new_num", std::to_string(toInd));
    }
    // One save after all the changes stores the flag, the gain and newDay together, before
    // listeners of NewPeoEvent run.
    gd.Save();
    EventSystem::Broadcast(Const::NewPeoEvent);
    gd.SaveMai("get_request_new", std::to_string(toInd) + std::to_string(dayType));
    SetShown(allGBt, true);
    SetShown(getBt, false);
}

void NewItem::FinBtOnClick() {
    // The page closes so that the player can go and work on the task; only the turntable type also
    // opens its own page.
    if (NewPeoPage* page = UIManager::GetBase<NewPeoPage>()) page->Hide();
    if (dayType == 3) UIManager::Show<TurntablePanel>();
}
