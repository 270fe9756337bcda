/*
 * Counts task progress, derives whether a task can be claimed and carries a claim through.
 * Progress enters by AddNowNum, and GetState turns count and aim into a state. GetWins opens the
 * popup, whose callback reaches ClaimOpened; there a daily task closes and an achievement climbs
 * one rung. All of it works on one vector in the play record, searched by taskID in ReFlashData
 * but indexed by taskID - 1 in GetData and SaveData, so the list must stay in taskID order without
 * gaps.
 */
#include "xiake/features/TaskItemData.h"

#include "engine/Random.h"
#include "xiake/features/UITaskPanel.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/StringExtension.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/RecordJson.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/rewards/NewHBPage.h"
#include "xiake/rewards/RedItemData.h"

namespace {
// One field table serves JSON writing, CBOR writing and JSON reading, which keeps the three in
// step. The limits of state and taskType match the first and last enumerators, so a new enumerator
// needs a wider limit here.
constexpr auto kFields = [](auto& r, auto&& f) {
    f("taskID", r.taskID, RecordJson::kLevel);
    f("state", r.state, RecordJson::Between(0, 3));
    f("achievementLevel", r.achievementLevel, RecordJson::kCount);
    f("nowNum", r.nowNum, RecordJson::kCount);
    f("taskType", r.taskType, RecordJson::Between(0, 10));
};

std::vector<TaskItemData>& Tasks() {
    return PlayUtil::Instance().play.taskItemDatas;
}
}  // namespace

void TaskItemData::SeedIfEmpty() {
    auto& tasks = Tasks();
    if (!tasks.empty()) return;
    for (const TaskConfig& row : StaticData::Instance().GetInfoList<TaskConfig>()) {
        TaskItemData d;
        d.taskID = row.TaskID();
        // TaskIDs start at 1 and the enum at 0: row 4 becomes Turn (3).
        d.taskType = TaskType(row.TaskID() - 1);
        tasks.push_back(d);
    }
}

void TaskItemData::AddNowNum(TaskType type, int /*addNum*/) {
    SeedIfEmpty();
    for (TaskItemData& d : Tasks()) {
        if (d.taskType != type) continue;
        d.nowNum += 1;
        // The state test makes the event fire on the crossing alone: with aim 3 the third call
        // reports it, and the fourth finds Get and just counts on.
        if (d.nowNum >= d.GetAimNum() && d.state != TaskState::Get && d.state != TaskState::AlreadyGet) {
            GameData::Instance().SaveMai(d.IsDaily() ? "achieve_daily_task" : "achieve_suctask",
                                         d.GetAimText());
            d.state = TaskState::Get;
        }
        SaveData(d);
        break;  // only the first record of the type counts
    }
    EventSystem::Broadcast(Const::MainEvent);
    PlayUtil::SavePlayData();
}

void TaskItemData::ResetTimes() {
    for (TaskItemData& d : Tasks()) {
        // Types 0 to 6 are the daily ones, taskIDs 1 to 7; achievements keep their count and rung.
        if (int(d.taskType) > 6) continue;
        d.nowNum = 0;
        d.state = TaskState::Unfinish;
        SaveData(d);
    }
    PlayUtil::SavePlayData();
}

bool TaskItemData::GetData(int id, TaskItemData& data) {
    const auto& tasks = Tasks();
    if (id < 1 || size_t(id) > tasks.size()) return false;
    data = tasks[size_t(id - 1)];
    return true;
}

// Compares taskID alone, so a stale copy or a key with nothing else filled in finds its record.
// The pointer goes into the vector and must not be kept across a change of the list.
TaskItemData* TaskItemData::ReFlashData(const TaskItemData& data) {
    for (TaskItemData& d : Tasks())
        if (d.taskID == data.taskID) return &d;
    return nullptr;
}

void TaskItemData::SaveData(const TaskItemData& data) {
    auto& tasks = Tasks();
    if (data.taskID < 1 || size_t(data.taskID) > tasks.size()) return;
    TaskItemData& stored = tasks[size_t(data.taskID - 1)];
    stored.state = data.state;
    stored.achievementLevel = data.achievementLevel;
    stored.nowNum = data.nowNum;
}

float TaskItemData::GetProgress() {
    const HbFillConfig row = RedItemData::GetNowProgressInfo();
    return engine::Random::Range(row.min_a(), row.max_a());
}

TaskItemData::TaskState TaskItemData::GetState() {
    if (nowNum >= GetAimNum()) {
        // AlreadyGet survives both branches; a claimed task leaves that state through ResetTimes
        // or ClaimOpened, not here.
        if (state != TaskState::AlreadyGet) state = TaskState::Get;
    } else if (state != TaskState::AlreadyGet) {
        const bool goTo = taskType == TaskType::NormalSoldier || taskType == TaskType::Turn ||
                          taskType == TaskType::AchievementGetMoney;
        state = goTo ? TaskState::GoTo : TaskState::Unfinish;
    }
    return state;
}

int TaskItemData::GetAimNum() const {
    const TaskConfig* row = StaticData::Instance().GetInfo<TaskConfig>(taskID);
    if (!row) return 0;
    if (IsDaily()) return row->Var1();
    const auto& aims = row->AchieveNum();
    if (aims.empty()) return 0;
    // Without this test a negative level would turn into a huge size_t and pick the last aim
    // instead of the first.
    if (achievementLevel < 0) return aims.front();
    // With three aims, level 5 is held at index 2.
    return aims[std::min(size_t(achievementLevel), aims.size() - 1)];
}

bool TaskItemData::OnLastRung() const {
    const TaskConfig* row = StaticData::Instance().GetInfo<TaskConfig>(taskID);
    // With three aims, level 2 is the last: 2 + 1 >= 3.
    return row && !IsDaily() && size_t(achievementLevel) + 1 >= row->AchieveNum().size();
}

int TaskItemData::GetNowNum() const {
    // With aim 5 and 8 counted, a daily task shows 5; an achievement shows the 8.
    return IsDaily() ? std::min(nowNum, GetAimNum()) : nowNum;
}

std::string TaskItemData::GetAimText() const {
    const TaskConfig* row = StaticData::Instance().GetInfo<TaskConfig>(taskID);
    if (!row) return "";
    std::string text;
    StringExtension::AddStringFormat(text, row->AimText(), std::to_string(GetAimNum()));
    return text;
}

void TaskItemData::GetWins() {
    AudioManager::Instance().Play(Const::Sound_click);
    // The draw is random on every call, so it is made once and that value goes to the popup.
    const float reward = GetProgress();
    GameData::Instance().SaveMai(IsDaily() ? "daily_task_click" : "suc_task_click", GetAimText());
    UITaskPanel::nowGetTaskItem = *this;
    UITaskPanel::nowGetTaskID = taskID;
    NewHBPage* popup = UIManager::GetBase<NewHBPage>();
    if (!popup) return;
    // Captures the number, not this: the record lives in a vector and may have moved by the time
    // the popup is opened.
    const int id = taskID;
    popup->InitPage(
        reward, 0, "ren", true, false, {}, [id] { ClaimOpened(id); }, 0);
}

void TaskItemData::ClaimOpened(int taskID) {
    TaskItemData key;
    key.taskID = taskID;
    TaskItemData* live = ReFlashData(key);
    if (!live) return;
    if (live->IsDaily()) {
        live->state = TaskState::AlreadyGet;
        GameData::Instance().SaveMai("daily_task_get", live->GetAimText());
    } else {
        GameData::Instance().SaveMai("suc_task_get", live->GetAimText());
        if (live->OnLastRung()) {
            // No rung beyond the last: the ladder ends here, claimed.
            live->state = TaskState::AlreadyGet;
        } else {
            live->achievementLevel += 1;
            live->state = TaskState::Unfinish;
            // The count carries over between rungs. With aims 5 and 10 and a count of 12, claiming
            // the first rung moves to aim 10 and GetState makes it claimable at once; with a count
            // of 7 it stays open.
            live->GetState();
        }
        SaveData(*live);
        PlayUtil::SavePlayData();
    }
    // Sent after the state has changed, because the rows redraw from the live record on this
    // event.
    EventSystem::Broadcast(Const::TaskUpdateEvent);
    EventSystem::Broadcast(Const::MainEvent);
}

void to_json(engine::Json& j, const TaskItemData& r) {
    RecordJson::Write(j, r, kFields);
}
void WriteRecord(engine::CborWriter& w, const TaskItemData& r) {
    RecordJson::Encode(w, r, kFields);
}
void from_json(const engine::Json& j, TaskItemData& r) {
    RecordJson::Read(j, r, kFields, "TaskItemData");
}
