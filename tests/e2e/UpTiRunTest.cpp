#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "FeatureRuns.h"

namespace {

using engine::Json;

// The first merge and its envelope, which every new player goes through first.
const char* const kPastGuide = "wait 2\ndrag box1 box2\nwait 2\ntap adHbBt\nwait 1.5\ntap zhiBt1\nwait 3\n";

// A new player opens the level-up cash-out page from the upgrade button: the four rows with their conditions;
// the first is not met yet and says so.
TEST(UpTiRun, TheUpgradeButtonOpensTheRowsWithTheirConditionsAndAnUnmetRowSaysSo) {
    const auto dir = e2e::TempDir("upti");
    const std::string opened = (dir / "opened.json").string();
    const e2e::Run r = e2e::Launch(dir,
                                   std::string(kPastGuide) + "tap upBt\nwait 0.6\ndump " + opened +
                                       "\ntap item1/finBt\nwait 0.3\ntap upTiPage/btn_Cancel\nwait 0.5\n",
                                   "2024-05-03 10:00:00");
    ASSERT_EQ(r.status, 0) << r.stderrText;
    const Json o = Json::parse(std::ifstream(opened), nullptr, false);
    EXPECT_EQ(e2e::Shown(o, "upTiPage/bg/levTF1"), "1");
    EXPECT_EQ(e2e::Shown(o, "upTiPage/bg/item1/top"), "累计通关：15");
    EXPECT_EQ(e2e::Shown(o, "upTiPage/bg/item2/top"), "等级达到：5");
    EXPECT_EQ(e2e::Shown(o, "upTiPage/bg/item3/num"), "1元");
    EXPECT_EQ(e2e::Shown(o, "upTiPage/bg/item4/top"), "等级达到：15");
    EXPECT_EQ(r.dump["toasts"].back(), "未达到条件");
    EXPECT_EQ(e2e::Count(e2e::Events(r.dump), "levelup_iconu"), 1u);
    for (const Json& p : r.dump["pages"]) EXPECT_NE(p, "upTiPage");
    EXPECT_EQ(e2e::CallsWith(r.dump, "wxTixian", "5000"), 0u);
}

}  // namespace
