#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "AccountRunSupport.h"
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

// Row 1 withdraws 5000 coins; pressed again while the answer is awaited, and again after the page was closed
// and opened, it asks once; the answers that follow for nothing claim nothing more.
TEST(UpTiRun, RowOneWaitingForItsAnswerIsAskedForOnceAcrossShowings) {
    using namespace account_e2e;
    const auto dir = e2e::TempDir("upti-once");
    const std::string time = "--server-time '2024-05-03 10:00:00'";
    LoggedInPastGuide(dir, time, [](Json& r) { r["Level"] = 16; }, {});
    const std::string press = "tap item1/finBt\n";
    std::string script = "wait 6\ntap upBt\nwait 0.6\n" + press + "wait 0.2\n" + kAnswer + "1\n" + press;
    script += "tap upTiPage/btn_Cancel\nwait 0.5\ntap upBt\nwait 0.6\n" + press;
    const e2e::Run r = RunThenAnswer(dir, script, time, 3);
    ASSERT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(e2e::CallsWith(r.dump, "wxTixian", "5000"), 1u);
    EXPECT_EQ(e2e::CallsWith(r.dump, "hbCoin", "5000"), 0u) << "the coin report carries integers";
    EXPECT_EQ(Calls(r.dump, "hbCoin"), 1u) << "one coin report";
    EXPECT_EQ(ToastCount(r.dump, "提现成功"), 1u);
    EXPECT_TRUE(r.dump["records"]["PlayConfig.dat"]["upDic"][0].get<bool>());
    EXPECT_EQ(LogCount(r.dump, "账号回调没有等待中的请求"), 2u);
}

}  // namespace
