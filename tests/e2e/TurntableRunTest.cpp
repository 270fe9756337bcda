#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "FeatureRuns.h"

namespace {

using engine::Json;

// Every slot pays progress, so no fighter offer waits for a tap between the spins.
const char* const kProgressSlots =
    "ID,Type,Num,RedType\n1,1,1,1\n2,1,2,2\n3,1,3,3\n4,1,4,4\n5,1,1,1\n6,1,2,2\n7,1,3,3\n8,1,4,4\n";

Json Load(const std::string& file) {
    return Json::parse(std::ifstream(file), nullptr, false);
}

// Three launches on one day, each with the turntable open across a window's start: 12:00, 18:00 and
// midnight each bring the spins back to 10. The first launch spins three times in a row.
TEST(TurntableRun, SpinsThreeTimesInARowAndRefillsAtNoonSixAndMidnight) {
    const auto dir = e2e::TempDir("turntable");
    const std::string res = e2e::WriteSheet(dir / "res", "配置表_TurnConfig_Sheet", kProgressSlots);
    e2e::PastGuide(dir, "2024-05-02 10:00:00", res);
    auto file = [&](const std::string& name) { return (dir / (name + ".json")).string(); };
    // The video (1 s), the wheel (2 s), the slot's envelope collected (a collect logs "!!!" and its percent).
    const std::string spin = "tap adGetBtn\nwait 3.2\ntap newHBPage/zhiBt1\nwait 0.4\n";

    // Morning: the day's first check refills and marks window 1.
    e2e::Run r = e2e::Launch(dir,
                             "wait 2\ntap turnBt\nwait 2\ndump " + file("open") + "\n" + spin + "dump " +
                                 file("one") + "\n" + spin + spin + "dump " + file("three") + "\nwait 30\n",
                             "2024-05-03 11:59:30", res);
    ASSERT_EQ(r.status, 0) << r.stderrText;
    const Json open = Load(file("open"));
    EXPECT_EQ(open["records"]["Turn.dat"]["TurntableNum"], 10);
    EXPECT_EQ(open["records"]["Turn.dat"]["turnTime"], "5_3");
    EXPECT_TRUE(open["records"]["Turn.dat"]["isZeroRest"].get<bool>());
    EXPECT_EQ(e2e::Shown(open, "TurntablePage/bg/lastTurntableText"), "剩余10次");
    EXPECT_EQ(e2e::LogLines(open, "大于0点刷新").size(), 1u);

    EXPECT_EQ(Load(file("one"))["records"]["Turn.dat"]["TurntableNum"], 9);
    const Json three = Load(file("three"));
    EXPECT_EQ(three["records"]["Turn.dat"]["TurntableNum"], 7);
    EXPECT_EQ(e2e::Shown(three, "TurntablePage/bg/lastTurntableText"), "剩余7次");
    EXPECT_EQ(e2e::CallsWith(three, "showRwAd", "zp_video"), 3u);
    EXPECT_EQ(e2e::LogLines(three, "选中").size(), 3u);
    const auto events = e2e::Events(three);
    EXPECT_EQ(e2e::Count(events, "lottery_join"), 3u);
    EXPECT_EQ(e2e::Count(events, "lottery_video"), 3u);
    EXPECT_EQ(three["memory"]["Turn.dat"]["leiTurn"], 3);
    EXPECT_EQ(e2e::LogLines(three, "!!!").size(), 3u) << "each spin pays its slot";

    EXPECT_EQ(r.dump["records"]["Turn.dat"]["TurntableNum"], 10) << "12:00 has passed with the page open";
    EXPECT_TRUE(r.dump["records"]["Turn.dat"]["isTwelveRest"].get<bool>());
    EXPECT_EQ(e2e::LogLines(r.dump, "大于12点刷新").size(), 1u);
    EXPECT_EQ(e2e::Shown(r.dump, "TurntablePage/bg/lastTurntableText"), "剩余10次");

    // Evening: window 2 is marked, so opening refills nothing until 18:00.
    r = e2e::Launch(dir, "wait 2\ntap turnBt\nwait 2\n" + spin + "dump " + file("evening") + "\nwait 20\n",
                    "2024-05-03 17:59:35", res);
    ASSERT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(Load(file("evening"))["records"]["Turn.dat"]["TurntableNum"], 9);
    EXPECT_EQ(r.dump["records"]["Turn.dat"]["TurntableNum"], 10);
    EXPECT_EQ(e2e::LogLines(r.dump, "大于18点刷新").size(), 1u);
    EXPECT_FALSE(r.dump["records"]["Turn.dat"]["isZeroRest"].get<bool>()) << "window 3 clears window 1";

    // Night: past midnight the new day refills.
    r = e2e::Launch(dir, "wait 2\ntap turnBt\nwait 2\n" + spin + "dump " + file("night") + "\nwait 20\n",
                    "2024-05-03 23:59:35", res);
    ASSERT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(Load(file("night"))["records"]["Turn.dat"]["TurntableNum"], 9);
    EXPECT_EQ(r.dump["records"]["Turn.dat"]["TurntableNum"], 10);
    EXPECT_EQ(r.dump["records"]["Turn.dat"]["turnTime"], "5_4");
    EXPECT_EQ(e2e::LogLines(r.dump, "大于0点刷新").size(), 1u);
    EXPECT_EQ(r.dump["clock"].get<std::string>().substr(0, 10), "2024-05-04");
}

// Three spins complete the daily spin task of the dividend page; the next day's first launch starts it
// again at 0/3, and so does a launch after it on that day (the day's reset is saved with the record).
TEST(TurntableRun, TheDailySpinTaskStartsTheNextDayAtZeroAcrossARestart) {
    const auto dir = e2e::TempDir("turntable-day");
    const std::string res = e2e::WriteSheet(dir / "res", "配置表_TurnConfig_Sheet", kProgressSlots);
    e2e::PastGuide(dir, "2024-05-02 09:00:00", res);
    const std::string spin = "tap adGetBtn\nwait 3.2\ntap newHBPage/zhiBt1\nwait 0.4\n";
    const std::string task = "dayFHPage/bg/dayItem2/preTF";

    e2e::Run r = e2e::Launch(dir,
                             "wait 2\ntap turnBt\nwait 2\n" + spin + spin + spin +
                                 "tap TurntablePage/bg/backBtn\nwait 1\ntap dayTaskBt\nwait 1\n",
                             "2024-05-03 09:30:00", res);
    ASSERT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(e2e::Shown(r.dump, task), "3/3");
    EXPECT_EQ(r.dump["records"]["Turn.dat"]["dayTurn"], 3) << "the last spin's count is saved";

    r = e2e::Launch(dir, "wait 2\n", "2024-05-04 10:00:00", res);
    ASSERT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(r.dump["records"]["Turn.dat"]["dayTurn"], 0) << "the day's reset is saved";
    EXPECT_EQ(r.dump["records"]["Turn.dat"]["TurntableNum"], 10);

    r = e2e::Launch(dir, "wait 2\ntap dayTaskBt\nwait 1\n", "2024-05-04 11:00:00", res);
    ASSERT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(e2e::Shown(r.dump, task), "0/3");
    EXPECT_FALSE(r.dump["texts"].contains("UIRoot/dayFHPage/bg/dayItem2/getBt/Text"))
        << "nothing to claim without a spin";
}

}  // namespace
