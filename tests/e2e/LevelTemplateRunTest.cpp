#include <gtest/gtest.h>

#include <string>

#include "FeatureRuns.h"

namespace {

using engine::Json;

// The level result page opens only through its own way in, which nothing calls: showing it by class leaves
// it closed, and the level view with the tool bar stays hidden.
TEST(LevelTemplateRun, TheResultPageAndTheToolBarStayUnreachable) {
    const auto dir = e2e::TempDir("leveltemplate");
    const e2e::Run r = e2e::Launch(dir, "wait 2\nshow WinPage\nwait 0.5\n", "2024-05-03 10:00:00");
    ASSERT_EQ(r.status, 0) << r.stderrText;
    for (const Json& p : r.dump["pages"]) EXPECT_NE(p, "winPage");
    EXPECT_EQ(e2e::Shown(r.dump, "mainPage/inGame/toolBar/tool1/Text"), "(not shown)");
    EXPECT_EQ(r.dump["records"]["PlayConfig.dat"]["Level"], 1);
}

}  // namespace
