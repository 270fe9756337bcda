/*
 * Checks the task records without any page: counting progress, deriving the state, resetting at a
 * day change and climbing an achievement's rungs. The records live in the play data that PlayUtil
 * holds, and AddNowNum or SeedIfEmpty fills them from the task config before a test touches one by
 * id. Reaching an aim is observed through the analytics events sent to the host, and persistence
 * through the stored JSON after a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SaveStore.h"
#include "xiake/features/TaskItemData.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/data/DataTestSupport.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/data/SaveData.h"

namespace {

using Type = TaskItemData::TaskType;
using State = TaskItemData::TaskState;

class TaskItemDataTest : public data_test::DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        SaveData::Instance().InitInfo();
        // Forgets the calls made during set-up, so that the event lists below hold just what a
        // test caused.
        host_->ClearCalls();
    }
    static std::vector<TaskItemData>& tasks() { return PlayUtil::Instance().play.taskItemDatas; }
    // Relies on the seeded order, where id n sits at index n - 1. The list has to be seeded first,
    // as an empty one would be indexed out of range.
    static TaskItemData& Task(int id) { return tasks()[size_t(id - 1)]; }
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& a : TextArgs("umengOnEvent")) out.push_back(a[0] + (a.size() > 1 ? " " + a[1] : ""));
        return out;
    }
    // Counts one at a time, as play does, so the aim is crossed by a single count and repeated
    // events would show up.
    void Count(Type t, int times) {
        for (int i = 0; i < times; ++i) TaskItemData::AddNowNum(t, 1);
    }
};

TEST_F(TaskItemDataTest, TheFirstCountSeedsEveryTaskAndReachingTheAimMakesItClaimableOnce) {
    ASSERT_TRUE(tasks().empty());
    TaskItemData::AddNowNum(Type::NormalSoldier, 1);
    ASSERT_EQ(tasks().size(), StaticData::Instance().GetInfoList<TaskConfig>().size());
    for (size_t i = 0; i < tasks().size(); ++i) {
        EXPECT_EQ(tasks()[i].taskID, int(i) + 1);
        EXPECT_EQ(int(tasks()[i].taskType), int(i));
    }
    EXPECT_EQ(Task(2).nowNum, 1);
    EXPECT_EQ(Task(2).state, State::Unfinish);
    // 1 + 19 = 20 reaches the aim exactly.
    Count(Type::NormalSoldier, 19);
    EXPECT_EQ(Task(2).state, State::Get);
    EXPECT_EQ(Events(), std::vector<std::string>{"achieve_daily_task 合成侠客20次"});
    Count(Type::NormalSoldier, 3);  // past the aim: shown as the aim, no second event
    EXPECT_EQ(Task(2).nowNum, 23);
    EXPECT_EQ(Task(2).GetNowNum(), 20);
    EXPECT_EQ(Events().size(), 1u);
    Step();
    // The raw count of 23 is what is stored; the limit of 20 is applied when the number is read
    // for display. Index 1 is task 2.
    EXPECT_EQ((*engine::SaveStore::Peek(PlayUtil::kRecordId))["taskItemDatas"][1]["nowNum"], 23);

    // An achievement shows its true count and sends its own event.
    Count(Type::AchievementSoldier, 1);
    EXPECT_EQ(Task(8).state, State::Get);
    EXPECT_EQ(Events().back(), "achieve_suctask 侠客等级提升1次");
    Count(Type::AchievementSoldier, 2);
    EXPECT_EQ(Task(8).GetNowNum(), 3);
    EXPECT_EQ(Task(8).GetAimNum(), 1);
}

TEST_F(TaskItemDataTest, TheStateRuleOffersTheGoToOnlyWhereARowCanLeadThePlayer) {
    TaskItemData::SeedIfEmpty();
    struct Case {
        int id;
        int nowNum;
        // The stored state is partly an input: AlreadyGet survives any count, as with 5 and 1 for
        // task 5, while a stored Get is worked out again and falls back to Unfinish when the count
        // is short, as for task 9.
        State stored, want;
    } cases[] = {
        {1, 0, State::Unfinish, State::Unfinish},     {2, 0, State::Unfinish, State::GoTo},
        {4, 2, State::Unfinish, State::GoTo},         {10, 0, State::Unfinish, State::GoTo},
        {5, 5, State::Unfinish, State::Get},          {5, 5, State::AlreadyGet, State::AlreadyGet},
        {5, 1, State::AlreadyGet, State::AlreadyGet}, {9, 4, State::Get, State::Unfinish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TaskItemData& t = Task(c.id);
        t.nowNum = c.nowNum;
        t.state = c.stored;
        EXPECT_EQ(t.GetState(), c.want);
        // GetState also writes its result back into the record.
        EXPECT_EQ(t.state, c.want);
    }
}

TEST_F(TaskItemDataTest, TheDayChangeResetsDailyTasksOnlyAndAClaimedOneStaysClaimedUntilThen) {
    TaskItemData::SeedIfEmpty();
    Task(1).nowNum = 3;
    Task(1).state = State::AlreadyGet;
    // A win counts for task 1, which goes from 3 to 4 although it has been claimed; its state must
    // stay as it is.
    Count(Type::Win, 1);
    EXPECT_EQ(Task(1).state, State::AlreadyGet);
    EXPECT_EQ(Task(1).nowNum, 4);
    EXPECT_TRUE(Events().empty()) << "a claimed daily task is not offered again";
    Task(9).nowNum = 7;
    Task(9).achievementLevel = 1;
    TaskItemData::ResetTimes();
    // Ids 1 to 7 are the daily tasks. Task 9 is an achievement and keeps both its count and its
    // level.
    for (int id = 1; id <= 7; ++id) {
        EXPECT_EQ(Task(id).nowNum, 0);
        EXPECT_EQ(Task(id).state, State::Unfinish);
    }
    EXPECT_EQ(Task(9).nowNum, 7);
    EXPECT_EQ(Task(9).achievementLevel, 1);
    Step();
    EXPECT_EQ((*engine::SaveStore::Peek(PlayUtil::kRecordId))["taskItemDatas"][0]["nowNum"], 0);
}

TEST_F(TaskItemDataTest, PastTheLastRungTheAimStaysTheLastOne) {
    TaskItemData::SeedIfEmpty();
    TaskItemData& t = Task(10);  // 累计提现: 1|2|3|4|5|6|8|10|12
    const int last = StaticData::Instance().GetInfo<TaskConfig>(10)->AchieveNum().back();
    // Nine rungs make 8 the last index. Level 20 lies beyond the list and must still give the last
    // aim instead of reading outside it.
    t.achievementLevel = 8;
    EXPECT_TRUE(t.OnLastRung());
    EXPECT_EQ(t.GetAimNum(), last);
    t.achievementLevel = 20;
    EXPECT_EQ(t.GetAimNum(), last);
    EXPECT_EQ(t.GetAimText(), "累计提现" + std::to_string(last) + "次");
    // GetData fills the caller's copy and reports whether the id exists.
    TaskItemData copy;
    EXPECT_TRUE(TaskItemData::GetData(10, copy));
    EXPECT_EQ(copy.taskID, 10);
    EXPECT_FALSE(TaskItemData::GetData(99, copy));
}

}  // namespace
