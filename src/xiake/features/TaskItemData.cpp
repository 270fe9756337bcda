#include "xiake/features/TaskItemData.h"

#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/Const.h"
#include "xiake/framework/core/EventSystem.h"
#include "xiake/framework/core/StringExtension.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/RecordJson.h"

namespace {
constexpr auto kFields = [](auto& r, auto&& f) {
    f("taskID", r.taskID);
    f("state", r.state);
    f("achievementLevel", r.achievementLevel);
    f("nowNum", r.nowNum);
    f("taskType", r.taskType);
};
}  // namespace

void TaskItemData::SeedIfEmpty() {
    auto& tasks = PlayUtil::Instance().play.taskItemDatas;
    if (!tasks.empty()) return;
    for (const TaskConfig& row : StaticData::Instance().GetInfoList<TaskConfig>()) {
        TaskItemData d;
        d.taskID = row.TaskID();
        d.taskType = TaskType(row.TaskID() - 1);
        tasks.push_back(d);
    }
}

void TaskItemData::AddNowNum(TaskType type, int /*addNum*/) {
    SeedIfEmpty();
    for (TaskItemData& d : PlayUtil::Instance().play.taskItemDatas) {
        if (d.taskType != type) continue;
        d.nowNum += 1;
        const std::optional<int> aim = d.GetAimNum();
        if (aim && d.nowNum >= *aim && d.state != TaskState::Get && d.state != TaskState::AlreadyGet) {
            GameData::Instance().SaveMai(d.IsDaily() ? "achieve_daily_task" : "achieve_suctask",
                                         d.GetAimText());
            d.state = TaskState::Get;
        }
        break;  // only the first record of the type counts
    }
    EventSystem::Broadcast(Const::MainEvent);
    PlayUtil::SavePlayData();
}

std::optional<int> TaskItemData::GetAimNum() const {
    const TaskConfig* row = StaticData::Instance().GetInfo<TaskConfig>(taskID);
    if (!row) return std::nullopt;
    if (IsDaily()) return row->Var1();
    if (achievementLevel < 0 || achievementLevel >= int(row->AchieveNum().size())) return std::nullopt;
    return row->AchieveNum()[std::size_t(achievementLevel)];
}

std::string TaskItemData::GetAimText() const {
    const TaskConfig* row = StaticData::Instance().GetInfo<TaskConfig>(taskID);
    if (!row) return "";
    const std::optional<int> aim = GetAimNum();
    std::string text;
    StringExtension::AddStringFormat(text, row->AimText(), aim ? std::to_string(*aim) : "");
    return text;
}

void to_json(engine::Json& j, const TaskItemData& r) {
    RecordJson::Write(j, r, kFields);
}
void from_json(const engine::Json& j, TaskItemData& r) {
    RecordJson::Read(j, r, kFields, "TaskItemData");
}
