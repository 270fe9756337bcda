#pragma once
// One task record, kept in Play.taskItemDatas (task n at position n - 1) and saved with the play record.
// Seven daily tasks (TaskID below 8: claimed once, counted again from 0 at the day change) and four
// achievements (a ladder of aims, AchieveNum, claimed once per rung). Every part of the game counts progress
// with AddNowNum; a claim pays through the red-envelope popup with the sign "ren".
//
// An achievement whose last rung has been claimed stays AlreadyGet with the last aim.
#include <string>

#include "engine/Cbor.h"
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

    // Counts one step of `type` (addNum is not used: every call adds exactly 1) on the first record of the
    // type, seeding the records first when there are none; sends the finished-task analytics once a day when
    // the aim is reached; broadcasts Const::MainEvent and saves the play record, also when no record has the
    // type.
    static void AddNowNum(TaskType type, int addNum);
    // The day change: every daily task back to 0 and Unfinish; the play record is saved.
    static void ResetTimes();
    // A copy of the record at position id - 1; false when there is none.
    static bool GetData(int id, TaskItemData& data);
    // The live record with data's taskID, or null.
    static TaskItemData* ReFlashData(const TaskItemData& data);
    // Writes state, achievementLevel and nowNum back to position taskID - 1.
    static void SaveData(const TaskItemData& data);
    // The reward of a claim in percent: a random value between min_a and max_a of the current fill row.
    static float GetProgress();
    // One record per TaskConfig row, in sheet order, when the list is empty.
    static void SeedIfEmpty();

    // A daily task has a TaskID below 8.
    bool IsDaily() const { return taskID < 8; }
    // The state rule; also stores the result in this record.
    TaskState GetState();
    // Var1 for a daily task; AchieveNum[achievementLevel] for an achievement (the last entry once the rungs
    // are used up); 0 without a row.
    int GetAimNum() const;
    // Daily: the smaller of nowNum and the aim; achievement: nowNum.
    int GetNowNum() const;
    // AimText with "{0}" replaced by the aim.
    std::string GetAimText() const;
    // The caption "红包进度" (nothing reads it).
    std::string GetWinText() const { return "红包进度"; }
    // The last rung of an achievement is current (or passed).
    bool OnLastRung() const;
    // The claim of this task (the row's get button): the popup, and on opening the task's change.
    void GetWins();

    bool operator==(const TaskItemData&) const = default;

  private:
    static void ClaimOpened(int taskID);
};

void to_json(engine::Json& j, const TaskItemData& r);
void WriteRecord(engine::CborWriter& w, const TaskItemData& r);
void from_json(const engine::Json& j, TaskItemData& r);
