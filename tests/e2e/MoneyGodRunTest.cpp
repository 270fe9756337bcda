/*
 * Plays one launch from a new save and compares three moments of a draw: before it, with the reels
 * turning, and with them stopped under the open envelope. The run's final dump then shows the
 * state after the envelope is closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "BonusRuns.h"

namespace {

using engine::Json;

// Five videos make a draw; the reels spin 4 to 1 s and stop on the drawn digits, which the envelope pays;
// closing it starts the count again.
TEST(MoneyGodRun, FiveVideosMakeADrawWhoseReelsStopOnTheDigitsTheEnvelopePays) {
    const auto dir = e2e::TempDir("money-god");
    const auto ready = dir / "ready.json";
    const auto spinning = dir / "spinning.json";
    const auto stopped = dir / "stopped.json";
    // Two seconds after the draw starts the slowest reel is still turning; four more make six,
    // past the longest spin of 4 s.
    const std::string script = e2e::kNewPlayer + e2e::BonusVideos(5) + "tap yinBt\nwait 0.5\n" +
                               e2e::DumpTo(ready) + "tap UIMoneyGodPanel/bg/addBtn\nwait 2\n" +
                               e2e::DumpTo(spinning) + "wait 4\n" + e2e::DumpTo(stopped) +
                               "tap newHBPage/zhiBt1\nwait 2\n";
    const e2e::Run run = e2e::Launch(dir, script, "2024-06-01 12:00:00");
    ASSERT_EQ(run.status, 0) << run.stderrText;

    const Json before = account_e2e::Load(ready);
    EXPECT_EQ(e2e::Saved(before, "Play.dat")["moneyGodAdTimes"], 5);
    EXPECT_EQ(e2e::Shown(before, "UIMoneyGodPanel/bg/progressText"), "5 /5");

    const std::string num = "UIMoneyGodPanel/bg/numBox/num";
    const Json mid = account_e2e::Load(spinning);
    EXPECT_EQ(e2e::Shown(mid, num + "1"), "(not shown)") << "hidden behind the reels while they spin";

    const Json end = account_e2e::Load(stopped);
    // PopupPrize returns -1 when no envelope is open, so the check below also catches a missing
    // popup.
    const float prize = e2e::PopupPrize(end);
    ASSERT_GT(prize, 0) << "the envelope shows the draw";
    std::string digits;
    for (int i = 1; i <= 4; ++i) digits += e2e::Shown(end, num + std::to_string(i));
    // A hidden digit would add the eleven characters of "(not shown)", so this stops the test
    // before std::stof reads them.
    ASSERT_EQ(digits.size(), 4u) << digits;
    // The first two digits are the whole part: "0857" reads as 08.57, which matches a prize of
    // 8.57 or 8.56 but not 8.55.
    const float shown = std::stof(digits.substr(0, 2) + "." + digits.substr(2));
    EXPECT_NEAR(shown, prize, 0.011f) << "single-precision digits may fall a hundredth short";

    EXPECT_EQ(e2e::Saved(run.dump, "Play.dat")["moneyGodAdTimes"], 0);
    EXPECT_EQ(e2e::Saved(run.dump, "Play.dat")["moneyGodBtnClickTimes"], 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(e2e::Shown(run.dump, num + std::to_string(i)), "0");
}

}  // namespace
