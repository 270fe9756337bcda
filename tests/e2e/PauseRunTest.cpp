#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "FeatureRuns.h"

namespace {

using engine::Json;

const char* const kPastGuide = "wait 2\ndrag box1 box2\nwait 2\ntap adHbBt\nwait 1.5\ntap zhiBt1\nwait 3\n";

// Nothing shows the stop button, so the run opens the pause page by its class: home returns to the main
// view (no level is loaded, which is logged) and reports the level with type 3.
TEST(PauseRun, HomeLeavesThePauseAndReportsTheLevel) {
    const auto dir = e2e::TempDir("pause");
    const std::string opened = (dir / "opened.json").string();
    const e2e::Run r = e2e::Launch(dir,
                                   std::string(kPastGuide) + "show StopPage\nwait 0.3\ndump " + opened +
                                       "\ntap stopPage/retuBt\nwait 0.3\nshow StopPage\nwait 0.3\n"
                                       "tap stopPage/homeBt\nwait 0.3\n",
                                   "2024-05-03 10:00:00");
    ASSERT_EQ(r.status, 0) << r.stderrText;
    const Json o = Json::parse(std::ifstream(opened), nullptr, false);
    EXPECT_EQ(e2e::Shown(o, "stopPage/bg/lev"), "1");
    EXPECT_EQ(e2e::Shown(o, "stopPage/bg/homeBt/Text"), "返回主页");
    EXPECT_EQ(e2e::CallsWith(r.dump, "showIntAd", "level_fail"), 0u) << "level 1: not due";
    EXPECT_EQ(e2e::CallsWith(r.dump, "meCountLevel", "1"), 1u);
    EXPECT_FALSE(e2e::LogLines(r.dump, "回到主页: 没有载入的关卡").empty());
    for (const Json& p : r.dump["pages"]) EXPECT_NE(p, "stopPage");
}

}  // namespace
