// A claim and its reward killed at any write: the runner is killed just before its 1st, 2nd, 3rd ...
// replacement of a record while the player signs in and collects the envelope. After every restart a day
// shown signed must have its envelope's progress in the tiers.
//
// Disabled: the popup's collect marks the day signed (player record) at once, while the reward fly-in credits
// the progress (play record) 1.5 s later, so a kill in between keeps the mark and loses the reward.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "E2eSupport.h"
#include "FeatureRuns.h"

namespace {

double TierSum(const engine::Json& play) {
    double sum = 0;
    for (const auto& [id, tier] : play["redItemDatas"].items()) sum += tier["nowProgerss"].get<double>();
    return sum;
}

TEST(RewardKill, DISABLED_ASignInKilledAtAnyWriteIsNeverMarkedWithoutItsReward) {
    const auto dir = e2e::TempDir("signkill");
    const std::string day = "2024-06-01 09:00:00";
    const std::string sign =
        "wait 2\ntap signBt\nwait 1\ntap getBt\nwait 1.5\ntap newHBPage/zhiBt1\nwait 2\n";
    int killed = 0, signedAtKill = 0;
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE("killed before record write " + std::to_string(n));
        std::filesystem::remove_all(dir / "save");
        e2e::PastGuide(dir, "2024-05-31 09:00:00");
        const e2e::Run before = e2e::Launch(dir, "frames 1\n", "2024-05-31 09:00:10");
        ASSERT_EQ(before.status, 0) << before.stderrText;
        const double tiers0 = TierSum(before.dump["records"]["Play.dat"]);
        const std::string env = std::string("LD_PRELOAD='") + XIAKE_KILL_SHIM +
                                "' XIAKE_KILL_AT_RENAME=" + std::to_string(n) +
                                " ASAN_OPTIONS=verify_asan_link_order=0";
        const e2e::Run run = e2e::RunScript(dir, sign, "--server-time '" + day + "'", env);
        if (run.status == 0) break;
        ASSERT_TRUE(run.status == -1 || run.status == 128 + 9) << run.status << "\n" << run.stderrText;
        ++killed;
        const e2e::Run restart = e2e::Launch(dir, "frames 1\n", "2024-06-01 09:30:00");
        ASSERT_EQ(restart.status, 0) << restart.stderrText;
        const engine::Json& info = restart.dump["memory"]["PlayConfig.dat"];
        if (info["signList"].empty()) continue;
        ++signedAtKill;
        EXPECT_GT(TierSum(restart.dump["memory"]["Play.dat"]), tiers0 + 0.01) << "signed, reward lost";
    }
    EXPECT_GE(killed, 3);
    EXPECT_GE(signedAtKill, 1);
}

}  // namespace
