#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BonusRuns.h"

namespace {

using engine::Json;

float Pot(const Json& dump, const std::string& key) {
    return dump["prefs"].value(key, 0.f);
}

// Videos fill today's pot; the next day it is yesterday's, shown on the page and collected through the
// envelope; two days away empty both pots. Days are whole 24 h spans since the last day change, so each
// launch comes an hour later than the one before.
TEST(PiggyRun, TodaysPotIsCollectedTheNextDayAndTwoDaysAwayEmptyBothPots) {
    const auto dir = e2e::TempDir("piggy");
    const e2e::Run first = e2e::Launch(dir, e2e::kNewPlayer + e2e::BonusVideos(2), "2024-06-01 12:00:00");
    ASSERT_EQ(first.status, 0) << first.stderrText;
    const float today = Pot(first.dump, "TodayDayPigMoney");
    EXPECT_GT(today, 0) << "the guide's envelope and two videos each put in a share";
    EXPECT_EQ(Pot(first.dump, "LastDayPigMoney"), 0);

    const auto page = dir / "page.json";
    const e2e::Run second = e2e::Launch(dir,
                                        "wait 2\ntap cqzBt\nwait 0.5\n" + e2e::DumpTo(page) +
                                            "tap PigMoneyPopup/bg/btnGet\nwait 1\ntap newHBPage/zhiBt1\nwait "
                                            "2\ntap PigMoneyPopup/bg/btnClose\nwait 0.5\n" +
                                            e2e::BonusVideos(1),
                                        "2024-06-02 13:00:00");
    ASSERT_EQ(second.status, 0) << second.stderrText;
    const Json shown = account_e2e::Load(page);
    EXPECT_FLOAT_EQ(Pot(shown, "LastDayPigMoney"), today);
    EXPECT_EQ(Pot(shown, "TodayDayPigMoney"), 0);
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.2f", today);
    EXPECT_EQ(e2e::Shown(shown, "PigMoneyPopup/bg/txtIcon"), std::string(amount) + "<size=30>%进度值</size>");
    EXPECT_EQ(e2e::Count(e2e::Events(second.dump), "cqg_get"), 1u);
    EXPECT_EQ(Pot(second.dump, "LastDayPigMoney"), 0) << "collected";
    EXPECT_GT(Pot(second.dump, "TodayDayPigMoney"), 0) << "the day's video";

    const e2e::Run third = e2e::Launch(dir, "wait 2\n", "2024-06-04 14:00:00");
    ASSERT_EQ(third.status, 0) << third.stderrText;
    EXPECT_EQ(Pot(third.dump, "LastDayPigMoney"), 0);
    EXPECT_EQ(Pot(third.dump, "TodayDayPigMoney"), 0);
}

}  // namespace
