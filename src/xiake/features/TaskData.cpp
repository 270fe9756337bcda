/*
 * Fills the task list if needed and returns a snapshot, so edits to the result don't reach the
 * play record.
 */
#include "xiake/features/TaskData.h"

#include "xiake/framework/data/PlayUtil.h"

std::vector<TaskItemData> TaskData::GetItemDataList() {
    TaskItemData::SeedIfEmpty();
    return PlayUtil::Instance().play.taskItemDatas;
}
