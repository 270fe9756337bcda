// The counters of the newcomer rows and of the daily dividend tasks move with play: a won battle counts a
// level cleared (in total for the newcomer page, today for the daily task), a watched video counts for both,
// a turntable spin for the newcomer page. Coins come only from the coin envelope page, which nothing opens,
// so the newcomer's coin row here asks for none.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BonusRuns.h"

namespace {

using engine::Json;

// Day 1 of the newcomer page asks for 1 level, 2 videos, 1 spin and no coins; the other days as shipped.
// Every turntable slot pays progress, and the board gets no pickups, so no dialog waits for a tap.
std::string Resources(const std::filesystem::path& dir) {
    const auto res = dir / "res";
    e2e::WriteSheet(res, "配置_WelfareConfig_Sheet",
                    e2e::ShippedSheetWithRow("配置_WelfareConfig_Sheet", "1,1|5,2|4,1|4,0|4"));
    e2e::WriteSheet(
        res, "配置表_TurnConfig_Sheet",
        "ID,Type,Num,RedType\n1,1,1,1\n2,1,2,2\n3,1,3,3\n4,1,4,4\n5,1,1,1\n6,1,2,2\n7,1,3,3\n8,1,4,4\n");
    return e2e::WriteSheet(res, "配置表_RedConfig_Sheet",
                           "Type,Coefficient,LevelDif,RedUp,RedAd,RedMax,PeoMax\n2,2,,0|100,3|9,0,0\n"
                           "3,1,,,,0,0\n4,0.4,,,,0,0\n5,,2|3,,,0,0\n");
}

TEST(PlayCountersRun, AWonBattleAVideoAndASpinFinishANewcomerDayAndTheFifteenthLevelTodayADailyTask) {
    const auto dir = e2e::TempDir("counters");
    const std::string res = Resources(dir);
    // The day's first launch draws the dividend day (counters at 0); the player has cleared 14 levels since.
    const e2e::Run first = e2e::Launch(dir, "wait 3\n", "2024-06-01 10:00:00", res);
    ASSERT_EQ(first.status, 0) << first.stderrText;
    ASSERT_TRUE(account_e2e::EditRecord(dir / "save", "PlayConfig.dat", [](Json& r) { r["dayLevel"] = 14; }));

    const auto file = [&](const std::string& name) { return dir / (name + ".json"); };
    // A new player's squad of level 1 wins its battle; its envelope is opened with a video and collected.
    std::string script = e2e::kNewPlayer +
                         "tap buy1\ntap buy1\ndrag box1 box3\nwait 2\ntap fightBt\nwait 40\n"
                         "tap newHBPage/adHbBt\nwait 1.5\ntap newHBPage/zhiBt1\nwait 3\n"
                         "tap LimitPage/bg/closeBt\nwait 0.5\n";
    // One turntable spin after its video, its envelope collected.
    script +=
        "tap turnBt\nwait 2\ntap adGetBtn\nwait 3.2\ntap newHBPage/zhiBt1\nwait 2\n"
        "tap TurntablePage/bg/backBtn\nwait 1\n";
    // The newcomer page: all four rows of day 1 claimable and claimed.
    script += "tap newBt\nwait 0.5\n" + e2e::DumpTo(file("newcomer"));
    for (int type = 1; type <= 4; ++type)
        script += "tap newPeoPage/newItem" + std::to_string(type) + "/getBt\n";
    script += "wait 1\ntap newPeoPage/btn_Cancel\nwait 0.5\n";
    // The daily dividend tasks: the level row claimable, claimed after its video through its envelope.
    script += "tap dayTaskBt\nwait 1\n" + e2e::DumpTo(file("daily")) +
              "tap dayFHPage/dayItem1/getBt\nwait 1.5\ntap newHBPage/zhiBt1\nwait 1\n";
    const e2e::Run run = e2e::Launch(dir, script, "2024-06-01 11:00:00", res);
    ASSERT_EQ(run.status, 0) << run.stderrText;

    const Json newcomer = account_e2e::Load(file("newcomer"));
    const Json& before = newcomer["memory"];
    EXPECT_EQ(before["Play.dat"]["FightLevel"], 2) << "one battle level won";
    EXPECT_EQ(before["PlayConfig.dat"]["leiAd"], 2) << "the battle's envelope and the spin";
    EXPECT_EQ(before["Turn.dat"]["leiTurn"], 1);
    const std::vector<std::string> progress = {"(1/1)", "(2/2)", "(1/1)", "(0/0)"};
    for (int type = 1; type <= 4; ++type) {
        const std::string row = "newPeoPage/bg/newItem" + std::to_string(type);
        EXPECT_EQ(e2e::Shown(newcomer, row + "/preTF"), progress[size_t(type - 1)]) << type;
        EXPECT_EQ(e2e::Shown(newcomer, row + "/getBt/Text"), "领取") << type;
    }
    const Json& info = e2e::Saved(run.dump, "PlayConfig.dat");
    EXPECT_EQ(info["newDay"], 2) << "day 1 finished";
    for (const char* task : {"levelTask", "videoTask", "propTask", "cashTask"})
        EXPECT_TRUE(info["newDic"][1][task]);
    EXPECT_EQ(info["newPeoPre"].get<float>(), 5 + 4 + 4 + 4);
    EXPECT_EQ(e2e::Count(e2e::Events(run.dump), "new_num 1"), 1u);

    const Json daily = account_e2e::Load(file("daily"));
    EXPECT_EQ(daily["memory"]["PlayConfig.dat"]["dayLevel"], 15) << "the fourteen before and the battle";
    EXPECT_EQ(e2e::Shown(daily, "dayFHPage/bg/dayItem1/preTF"), "15/15");
    EXPECT_EQ(e2e::Shown(daily, "dayFHPage/bg/dayItem1/getBt/Text"), "领取");
    EXPECT_EQ(info["dayDic"].get<std::vector<bool>>(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(e2e::Count(e2e::Events(run.dump), "get_request_task 1"), 1u);
    EXPECT_EQ(e2e::Shown(run.dump, "dayFHPage/bg/dayItem1/allGBt/Text"), "已领取");
}

}  // namespace
