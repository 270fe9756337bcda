/*
 * Launches the game twice on one save folder to follow quota 601 from its first video to its
 * withdrawal. The first launch earns a small step, the saved record is then raised close to the
 * limit, and the second launch, half an hour later on the same day, completes it. The order
 * matters, since the second launch goes on from what the first one saved.
 */
#include <gtest/gtest.h>

#include <string>

#include "BonusRuns.h"

namespace {

using engine::Json;

const std::string kRow = "UIBonusPanel/bg/mask/layout/BonusItem601/";

// The reference points into `dump`, so the dump has to outlive it.
const Json& Quota(const Json& dump) {
    return e2e::Saved(dump, "Play.dat")["bonusItemDatas"]["601"];
}

// Every video steps every quota and counts down the day's videos; a quota the video fills to 100 withdraws
// through the host and starts again from 0 with its next key.
TEST(BonusRun, AVideoFillsAQuotaToAHundredWhichWithdrawsAndStartsAgain) {
    const auto dir = e2e::TempDir("bonus");
    const e2e::Run first = e2e::Launch(dir, e2e::kNewPlayer + e2e::BonusVideos(1), "2024-06-01 12:00:00");
    ASSERT_EQ(first.status, 0) << first.stderrText;
    EXPECT_GE(Quota(first.dump)["progress"].get<float>(), 5) << "the band at 0 steps 5 to 10";
    EXPECT_LE(Quota(first.dump)["progress"].get<float>(), 10);
    EXPECT_EQ(e2e::Saved(first.dump, "Play.dat")["bonusTimes"], 19);

    // From 99.5 a step above 0.5 already passes 100, so the exact 100 read below shows the cap.
    ASSERT_TRUE(account_e2e::EditRecord(dir / "save", "Play.dat",
                                        [](Json& r) { r["bonusItemDatas"]["601"]["progress"] = 99.5; }));
    const auto full = dir / "full.json";
    // The extra dump is taken before getBtn is tapped, because the withdrawal sets progress back
    // to 0.
    const e2e::Run second = e2e::Launch(dir,
                                        "wait 2\ntap bonusBt\nwait 1\ntap UIBonusPanel/watchBtn\nwait 2.5\n" +
                                            e2e::DumpTo(full) + "tap " + kRow + "getBtn\nwait 1\n",
                                        "2024-06-01 12:30:00");
    ASSERT_EQ(second.status, 0) << second.stderrText;
    const Json f = account_e2e::Load(full);
    EXPECT_EQ(Quota(f)["progress"], 100) << "capped";
    EXPECT_EQ(e2e::Shown(f, "UIBonusPanel/bg/mask/layout/BonusItem601/getBtn/Text"), "提现");
    EXPECT_EQ(e2e::Shown(f, "UIBonusPanel/bg/watchText"), "今日剩余：(18/20)");

    EXPECT_EQ(second.dump["toasts"].back(), "提现成功");
    EXPECT_EQ(account_e2e::Calls(second.dump, "wxTixian"), 1u);
    EXPECT_EQ(Quota(second.dump)["progress"], 0);
    EXPECT_EQ(Quota(second.dump)["alreadyGetNum"], 1);
}

}  // namespace
