#pragma once
// One task record, kept in Play.taskItemDatas (task n at position n - 1) and saved with the play record.
//
// This is the part of the class that start-up and the play record need: the saved fields, the two enums, the
// seeding of the records and the counting of one step (AddNowNum). The task page fills in the rest (claims,
// the daily reset, the state rule of the rows).
#include <optional>
#include <string>

#include "engine/Json.h"

class TaskItemData {
  public:
    enum class TaskType {
        Win = 0,
        NormalSoldier = 1,
        OnlineRed = 2,
        Turn = 3,
        Watch = 4,
        PassLevelRed = 5,
        AirSoldier = 6,
        AchievementSoldier = 7,
        AchievementWin = 8,
        AchievementGetMoney = 9,
        AchievementWatch = 10,
    };
    enum class TaskState { Unfinish = 0, GoTo = 1, Get = 2, AlreadyGet = 3 };

    int taskID = 0;  // TaskConfig.TaskID
    TaskState state = TaskState::Unfinish;
    int achievementLevel = 0;           // rung of an achievement, from 0; 0 for daily tasks
    int nowNum = 0;                     // the count so far
    TaskType taskType = TaskType::Win;  // always taskID - 1

    // Counts one step of `type` (addNum is not used: every call adds exactly 1), seeding the records first
    // when there are none; sends the finished-task analytics once a day when the aim is reached; broadcasts
    // Const::MainEvent and saves the play record, also when no record has the type.
    static void AddNowNum(TaskType type, int addNum);

    // A daily task has a TaskID below 8.
    bool IsDaily() const { return taskID < 8; }
    // The aim: Var1 for a daily task, AchieveNum[achievementLevel] for an achievement; none when the row or
    // the rung is missing.
    std::optional<int> GetAimNum() const;
    // AimText with "{0}" replaced by the aim.
    std::string GetAimText() const;

    bool operator==(const TaskItemData&) const = default;

  private:
    // One record per TaskConfig row, in sheet order, when the list is empty.
    static void SeedIfEmpty();
};

void to_json(engine::Json& j, const TaskItemData& r);
void from_json(const engine::Json& j, TaskItemData& r);
