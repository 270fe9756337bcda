// The real runner killed in the middle of its saves: the guided merge, its envelope and a recruit are played
// with the process killed just before its 1st, 2nd, 3rd ... replacement of a record, until a run gets
// through. Every restart must find the board as it stood at a frame boundary: never the merged fighter beside
// its source.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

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

}  // namespace
