#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "FeatureRuns.h"

namespace {

using engine::Json;

const char* const kPastGuide = "wait 2\ndrag box1 box2\nwait 2\ntap adHbBt\nwait 1.5\ntap zhiBt1\nwait 3\n";

// The coin button opens the coin cash-out list with the first visit's guide over the header and the first
// row; the back button inside it leaves the page and takes the guide along, and the list keeps a progress
// record per row.
TEST(CoinCashOutRun, TheFirstVisitShowsTheRowsUnderItsGuideAndThePageCanBeLeft) {
    const auto dir = e2e::TempDir("coin");
    const std::string opened = (dir / "opened.json").string();
    const e2e::Run r = e2e::Launch(dir,
                                   std::string(kPastGuide) + "tap coinTiBt\nwait 0.6\ndump " + opened +
                                       "\ntap tixianPanel/backBtn\nwait 0.5\ntap upBt\nwait 0.6\n",
                                   "2024-05-03 10:00:00");
    ASSERT_EQ(r.status, 0) << r.stderrText;
    const Json o = Json::parse(std::ifstream(opened), nullptr, false);
    EXPECT_EQ(e2e::Shown(o, "UIGuidePanel/guideView/tipTF"), "点击提现，红包很快就到账啦!");
    EXPECT_EQ(e2e::Shown(o, "tixianPanel/balance/balanceText"), "0");
    EXPECT_EQ(e2e::Shown(o, "tixianPanel/balance/monTF"), "≈0.00元");
    const std::string row = "tixianPanel/list/cont/tixianItem";
    EXPECT_EQ(e2e::Shown(o, row + "3/item/tipTF"), "无门槛，红包币满即可提现");
    EXPECT_EQ(e2e::Shown(o, row + "3/needTF"), "3000");
    EXPECT_EQ(e2e::Shown(o, row + "4/item/tipTF"), "连续签到0/2");
    EXPECT_EQ(e2e::Shown(o, row + "5/monTF"), "2元");
    EXPECT_EQ(r.dump["records"]["PlayConfig.dat"]["txDic"].size(), 4u);
    EXPECT_FALSE(r.dump["records"]["PlayConfig.dat"]["getGui"].get<bool>());

    // Left: the guide went with the page and the main screen takes touches again.
    EXPECT_EQ(e2e::Shown(r.dump, "UIGuidePanel/guideView/tipTF"), "(not shown)");
    bool up = false;
    for (const Json& p : r.dump["pages"]) up = up || p == "upTiPage";
    EXPECT_TRUE(up);
}

}  // namespace
