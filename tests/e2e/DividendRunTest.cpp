#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "BonusRuns.h"

namespace {

using engine::Json;

// The dividend times of a record paid by the dump's clock (strictly before it, to the second).
int PaidBy(const Json& info, const std::string& clock) {
    const int h = std::stoi(clock.substr(11, 2)), m = std::stoi(clock.substr(14, 2)),
              s = std::stoi(clock.substr(17, 2));
    int n = 0;
    for (const Json& t : info["fhDic"])
        n += std::make_tuple(t["Hour"].get<int>(), t["Minute"].get<int>(), t["Second"].get<int>()) <
             std::make_tuple(h, m, s);
    return n;
}

// Two launches a day apart. The first day's draw of dividend times, its counters and a claimed daily task;
// the second day draws again, adds its dividends to the running total and starts the tasks over.
TEST(DividendRun, EachDayDrawsItsDividendTimesAndTheDailyTasksCountAndPayUntilTheNextDay) {
    const auto dir = e2e::TempDir("dividend");
    const auto fh = dir / "fh.json";
    const auto tasks = dir / "tasks.json";
    const std::string day1 =
        e2e::kNewPlayer + "tap linBt\nwait 1\n" + e2e::DumpTo(fh) +
        "tap fhPage/btn_Cancel\n"
        // sign in (its video and envelope), then the task that it completes
        "tap signBt\nwait 1\ntap SignPanel/getBt\nwait 1.5\ntap newHBPage/zhiBt1\nwait 2\n"
        "tap SignPanel/closeBt\nwait 0.5\n"
        "tap dayTaskBt\nwait 1\n" +
        e2e::DumpTo(tasks) + "tap dayFHPage/dayItem3/getBt\nwait 1.5\ntap newHBPage/zhiBt1\nwait 1\n";
    const e2e::Run first = e2e::Launch(dir, day1, "2024-06-01 12:00:00");
    ASSERT_EQ(first.status, 0) << first.stderrText;
    const Json& info1 = e2e::Saved(first.dump, "PlayConfig.dat");
    const int cur1 = info1["curfh"].get<int>();
    EXPECT_EQ(info1["fhTime"], "6_1");
    EXPECT_GE(cur1, 1);
    EXPECT_LE(cur1, 4);
    EXPECT_EQ(info1["fhDic"].size(), size_t(cur1));
    EXPECT_EQ(info1["qwfh"].get<int>(), 10 + cur1);
    EXPECT_GE(info1["suifh"].get<double>(), 150);
    EXPECT_LE(info1["suifh"].get<double>(), 250);

    const Json fhPage = account_e2e::Load(fh);
    const int paid = PaidBy(e2e::Saved(fhPage, "PlayConfig.dat"), fhPage["clock"].get<std::string>());
    EXPECT_EQ(e2e::Shown(fhPage, "fhPage/bg/curTF"), std::to_string(paid));
    EXPECT_EQ(e2e::Shown(fhPage, "fhPage/bg/allTF"), std::to_string(paid + 10));
    EXPECT_EQ(e2e::Shown(fhPage, "fhPage/bg/jinTF"), "榴莲进度:2.00%") << "the day's login gain";

    const Json taskPage = account_e2e::Load(tasks);
    EXPECT_EQ(e2e::Shown(taskPage, "dayFHPage/bg/dayItem3/preTF"), "1/1");
    EXPECT_EQ(e2e::Shown(taskPage, "dayFHPage/bg/dayItem4/preTF"), "1/5") << "the sign-in video counts";
    EXPECT_EQ(e2e::Shown(taskPage, "dayFHPage/bg/dayItem3/getBt/Text"), "领取");

    // Claimed: its flag, and the durian grew by the login, two videos and the task.
    EXPECT_EQ(info1["dayDic"].get<std::vector<bool>>(),
              (std::vector<bool>{false, false, true, false, false}));
    EXPECT_NEAR(info1["fhPre"].get<float>(), 2 + 0.3f * 2 + 1, 1e-4);
    EXPECT_EQ(e2e::CallsWith(first.dump, "showRwAd", "daily_rw_video"), 1u);
    EXPECT_EQ(e2e::Count(e2e::Events(first.dump), "get_request_task 3"), 1u);
    EXPECT_EQ(e2e::Shown(first.dump, "dayFHPage/bg/dayItem3/allGBt/Text"), "已领取");

    const e2e::Run second = e2e::Launch(dir, "wait 2\ntap linBt\nwait 1\n", "2024-06-02 13:00:00");
    ASSERT_EQ(second.status, 0) << second.stderrText;
    const Json& info2 = e2e::Saved(second.dump, "PlayConfig.dat");
    const int cur2 = info2["curfh"].get<int>();
    EXPECT_EQ(info2["fhTime"], "6_2");
    EXPECT_EQ(info2["fhDic"].size(), size_t(cur2));
    EXPECT_EQ(info2["qwfh"].get<int>(), 10 + cur1 + cur2);
    EXPECT_EQ(info2["dayDic"].get<std::vector<bool>>(), std::vector<bool>(5, false));
    EXPECT_FALSE(info2["daySign"].get<bool>());
    EXPECT_EQ(info2["dayAdNum"].get<float>(), 0);
    EXPECT_NEAR(info2["fhPre"].get<float>(), info1["fhPre"].get<float>() + 2, 1e-4);
    const int paid2 = PaidBy(info2, second.dump["clock"].get<std::string>());
    EXPECT_EQ(e2e::Shown(second.dump, "fhPage/bg/allTF"), std::to_string(paid2 + 10 + cur1));
}

}  // namespace
