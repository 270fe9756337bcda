// The real runner killed in the middle of its saves: the guided merge, its envelope and a recruit are played
// with the process killed just before its 1st, 2nd, 3rd ... replacement of a record, until a run gets
// through. Every restart must find the board as it stood at a frame boundary: never the merged fighter beside
// its source. A withdrawal likewise, with the reward server's state among the files: no key is paid twice,
// and no tier shows withdrawn that the server did not pay.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "AccountRunSupport.h"
#include "E2eSupport.h"

namespace {

using V = std::vector<int>;

V CarLevels(const engine::Json& play) {
    V out;
    const engine::Json& cells = play["solDic"]["1"]["boxItem"];
    for (int i = 1; i <= 4; ++i) {
        const engine::Json& c = cells["box" + std::to_string(i)];
        out.push_back(c["state"].get<int>() == 3 ? c["arnm"]["Level"].get<int>() : 0);
    }
    return out;
}

TEST(MergeKill, EveryKillDuringARecruitAndAMergeLeavesTheBoardOfAFrameBoundary) {
    const auto dir = e2e::TempDir("mergekill");
    const std::set<V> boundaries = {{1, 1, 0, 0}, {0, 2, 0, 0}, {0, 2, 1, 0}};
    std::set<V> seen;
    int killed = 0;
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE("killed before record write " + std::to_string(n));
        std::filesystem::remove_all(dir / "save");
        const std::string env = std::string("LD_PRELOAD='") + XIAKE_KILL_SHIM +
                                "' XIAKE_KILL_AT_RENAME=" + std::to_string(n) +
                                " ASAN_OPTIONS=verify_asan_link_order=0";
        const e2e::Run run = e2e::RunScript(dir, e2e::kNewPlayer + "tap buy1\nwait 1\n", "", env);
        if (run.status == 0) break;  // the run got past its last write: every point has been tried
        ASSERT_TRUE(run.status == -1 || run.status == 128 + 9) << run.status << "\n" << run.stderrText;
        ++killed;
        const e2e::Run restart = e2e::RunScript(dir, "frames 1\n");
        ASSERT_EQ(restart.status, 0) << restart.stderrText;
        const V board = CarLevels(restart.dump["memory"]["Play.dat"]);
        EXPECT_TRUE(boundaries.count(board)) << "board " << engine::Json(board).dump();
        seen.insert(board);
    }
    EXPECT_GE(killed, 3);
    EXPECT_TRUE(seen.count({0, 2, 0, 0})) << "a kill after the merge's write";
    EXPECT_TRUE(seen.count({0, 2, 1, 0})) << "a kill after the recruit's write";
}

// The reward server's withdrawn keys as its state file holds them (none when there is no file).
std::vector<std::string> PaidKeys(const std::filesystem::path& save) {
    const engine::Json server = account_e2e::Load(save / "RewardServer.json");
    std::vector<std::string> out;
    if (server.is_object())
        for (const engine::Json& k : server["withdrawn"]) out.push_back(k.get<std::string>());
    return out;
}

TEST(MergeKill, AWithdrawalKilledAtAnyWriteNeitherPaysTwiceNorShowsWhatWasNotPaid) {
    using account_e2e::Json;
    const auto dir = e2e::TempDir("withdrawkill");
    const std::string time = "--server-time '2024-05-03 10:00:00'";
    const std::string withdraw = "wait 1.5\ntap tiBt\nwait 1\ntap UIRedPanel/RedItem1/GetBtn\nwait 1\n";
    std::set<bool> paidAtKill;
    int killed = 0;
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE("killed before write " + std::to_string(n));
        std::filesystem::remove_all(dir / "save");
        account_e2e::LoggedInPastGuide(dir, time, {},
                                       [](Json& r) { r["redItemDatas"]["1"]["nowProgerss"] = 100; });
        const std::string env = std::string("LD_PRELOAD='") + XIAKE_KILL_SHIM +
                                "' XIAKE_KILL_AT_RENAME=" + std::to_string(n) +
                                " XIAKE_KILL_ALSO=RewardServer.json ASAN_OPTIONS=verify_asan_link_order=0";
        const e2e::Run run = e2e::RunScript(dir, withdraw, time, env);
        if (run.status == 0) break;
        ASSERT_TRUE(run.status == -1 || run.status == 128 + 9) << run.status << "\n" << run.stderrText;
        ++killed;

        const e2e::Run restart = e2e::RunScript(dir, "wait 1.5\n", time);
        ASSERT_EQ(restart.status, 0) << restart.stderrText;
        const std::vector<std::string> paid = PaidKeys(dir / "save");
        ASSERT_LE(paid.size(), 1u) << "only tier 1 was asked for";
        const bool shown = restart.dump["memory"]["Play.dat"]["redItemDatas"]["1"]["state"] == 2;
        EXPECT_TRUE(!shown || paid == std::vector<std::string>{"1"}) << "shown withdrawn, never paid";
        paidAtKill.insert(!paid.empty());
        if (shown) continue;

        // Still withdrawable: the player asks again, and the server pays the key at most once.
        const e2e::Run again = e2e::RunScript(dir, withdraw, time);
        ASSERT_EQ(again.status, 0) << again.stderrText;
        EXPECT_EQ(again.dump["records"]["Play.dat"]["redItemDatas"]["1"]["state"], 2);
        EXPECT_EQ(PaidKeys(dir / "save"), std::vector<std::string>{"1"});
        EXPECT_EQ(e2e::LogIndex(again.dump, "was paid before") != -1, !paid.empty());
    }
    EXPECT_GE(killed, 3);
    EXPECT_TRUE(paidAtKill.count(false)) << "a kill before the server stored the payment";
    EXPECT_TRUE(paidAtKill.count(true)) << "a kill after it";
}

}  // namespace
