#include <gtest/gtest.h>

#include <string>

#include "BonusRuns.h"

namespace {

using engine::Json;

const std::string kLevelRow = "newPeoPage/bg/newItem1/top";

// The record's first launch `newTime` and its finished days (1 to newDay - 1) set as a player would have
// left them.
void SetNewcomer(const std::filesystem::path& dir, int newDay) {
    ASSERT_TRUE(account_e2e::EditRecord(dir / "save", "PlayConfig.dat", [newDay](Json& r) {
        r["newTime"] = "2024-06-01 12:00:00.000";
        r["newDay"] = newDay;
        for (int d = 1; d < newDay; ++d)
            for (const char* task : {"levelTask", "videoTask", "propTask", "cashTask"})
                r["newDic"][d][task] = true;
    }));
}

// A day opens once the one before is finished and its day has come; after the sixth the page stays on it.
TEST(NewPeoRun, TheOpenDayFollowsTheFinishedDaysAndTheDaysSinceTheFirstLaunchAndStopsAtTheSixth) {
    const auto dir = e2e::TempDir("newpeo");
    const e2e::Run first = e2e::Launch(dir, e2e::kNewPlayer + "tap newBt\nwait 0.5\ntap day2\nwait 0.3\n",
                                       "2024-06-01 12:00:00");
    ASSERT_EQ(first.status, 0) << first.stderrText;
    EXPECT_EQ(e2e::Shown(first.dump, kLevelRow), "累计通关3关");
    EXPECT_EQ(first.dump["toasts"].back(), "先完成前一档的任务");

    SetNewcomer(dir, 3);
    const e2e::Run second =
        e2e::Launch(dir, "wait 2\ntap newBt\nwait 0.5\ntap day3\nwait 0.3\n", "2024-06-02 13:00:00");
    ASSERT_EQ(second.status, 0) << second.stderrText;
    EXPECT_EQ(e2e::Shown(second.dump, kLevelRow), "累计通关8关") << "one whole day since the first launch";
    EXPECT_EQ(second.dump["toasts"].back(), "请在第3天登陆解锁");

    SetNewcomer(dir, 7);
    const e2e::Run third = e2e::Launch(dir, "wait 2\ntap newBt\nwait 0.5\n", "2024-06-20 14:00:00");
    ASSERT_EQ(third.status, 0) << third.stderrText;
    EXPECT_EQ(e2e::Shown(third.dump, kLevelRow), "累计通关50关") << "every day finished: the sixth";
}

}  // namespace
