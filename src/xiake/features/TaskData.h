#pragma once
// The task list as the task page takes it at its first showing.
#include <vector>

#include "xiake/features/TaskItemData.h"

class TaskData {
  public:
    // Seeds the records when there are none, then copies of every record in list order.
    static std::vector<TaskItemData> GetItemDataList();
};
