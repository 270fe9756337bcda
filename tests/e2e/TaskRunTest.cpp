#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountRunSupport.h"

namespace {

using namespace account_e2e;

// A new player's first auto-merge raises the player level (an achievement rung) and five videos finish a
// daily task; the task page offers both, and each pays through the red-envelope popup.
TEST(TaskRun, FinishedTasksAreOfferedOnTopAndPayThroughThePopup) {
    const auto dir = e2e::TempDir("tasks");
    // The guided first merge (player level 2), then its first envelope, opened for free and collected.
    std::string script =
        "wait 2\ndrag box1 box2\nwait 1.2\ntap newHBPage/adHbBt\nwait 0.5\ntap newHBPage/zhiBt1\nwait 0.5\n";
    // The free auto-merge, then five that each cost a video and pay an envelope.
    script += "tap autoHeBt\nwait 0.2\n";
    for (int i = 0; i < 5; ++i) script += "tap autoHeBt\nwait 1.5\ntap newHBPage/zhiBt1\nwait 0.5\n";
    // A claim opens the task's envelope; its video opens it and pays the task.
    const std::string claim = "wait 0.5\ntap newHBPage/kaiBt\nwait 1.5\n";
    script += "tap taskBt\nwait 1\ndump " + (dir / "page.json").string() +
              "\ntap UITaskPanel/TaskItem5/get\n" + claim + "dump " + (dir / "daily.json").string() +
              "\ntap newHBPage/zhiBt1\nwait 0.5\ntap UITaskPanel/winBtn\ntap UITaskPanel/TaskItem8/get\n" +
              claim + "tap newHBPage/zhiBt1\nwait 2\n";
    auto run = e2e::RunScript(dir, script);
    ASSERT_EQ(run.status, 0) << run.stderrText;

    const Json page = Load(dir / "page.json");
    const std::string rows = "UIRoot/UITaskPanel/bg/dailyPage/dailyView/dailyLayout/";
    EXPECT_EQ(Text(page, rows + "TaskItem5/aimText"), "观看视频5次");
    EXPECT_EQ(Text(page, rows + "TaskItem5/progressText"), "5/5");
    EXPECT_EQ(Text(page, rows + "TaskItem5/get/Text"), "领取");
    EXPECT_EQ(Text(page, rows + "TaskItem2/progressText"), "1/20");
    EXPECT_EQ(Text(page, rows + "TaskItem2/goTo/Text"), "去完成");
    EXPECT_EQ(Text(page, rows + "TaskItem1/unFinish/Text"), "未完成");
    const Json& saved = page["records"]["Play.dat"]["taskItemDatas"];
    EXPECT_EQ(saved[4]["state"], 2) << "观看视频 claimable";
    EXPECT_EQ(saved[7]["state"], 2) << "侠客等级提升 claimable";
    EXPECT_EQ(saved[10]["nowNum"], 5) << "累计观看视频 counts too";
    EXPECT_TRUE(Has(Events(page), "achieve_daily_task 观看视频5次"));
    EXPECT_TRUE(Has(Events(page), "task_icon"));

    const Json daily = Load(dir / "daily.json");
    EXPECT_EQ(daily["memory"]["Play.dat"]["taskItemDatas"][4]["state"], 3);
    EXPECT_EQ(Text(daily, rows + "TaskItem5/alreadyGet/Text"), "已领取");
    EXPECT_TRUE(Has(Events(daily), "daily_task_click 观看视频5次"));
    EXPECT_TRUE(Has(Events(daily), "daily_task_open 观看视频5次"));
    EXPECT_TRUE(Has(Events(daily), "daily_task_get 观看视频5次"));

    const Json& d = run.dump;
    const Json& achievement = d["records"]["Play.dat"]["taskItemDatas"][7];
    EXPECT_EQ(achievement["achievementLevel"], 1);
    EXPECT_EQ(achievement["state"], 0) << "1 of the next aim, 3";
    EXPECT_TRUE(Has(Events(d), "suc_task_get 侠客等级提升1次"));
    EXPECT_TRUE(Has(Events(d), "suc_task_open 侠客等级提升1次"));
    EXPECT_EQ(Calls(d, "showRwAd"), 7u) << "five auto-merges and the two claims";
    EXPECT_EQ(Text(d, "UIRoot/UITaskPanel/bg/winPage/winView/winLayout/TaskItem8/progressText"), "1/3");
}

}  // namespace
