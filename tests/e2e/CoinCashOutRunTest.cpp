#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "AccountRunSupport.h"
#include "FeatureRuns.h"

namespace {

using engine::Json;

// A player record change that also gives `coins` red-envelope coins.
std::function<void(engine::Json&)> WithCoins(int coins, std::function<void(engine::Json&)> more) {
    return [coins, more](engine::Json& r) {
        r["Hb"] = coins;
        more(r);
    };
}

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

// Row 3 withdraws 3000 coins; pressed again while the answer is awaited, after a sign-in video on row 4 has
// redrawn the list (event 320), and after the page was closed and opened, it asks once and takes its coins
// once.
TEST(CoinCashOutRun, ARowWaitingForItsAnswerIsAskedForOnceAcrossRedrawsAndShowings) {
    using namespace account_e2e;
    const auto dir = e2e::TempDir("coin-once");
    const std::string time = "--server-time '2024-05-03 10:00:00'";
    LoggedInPastGuide(dir, time, WithCoins(5000, [](Json& r) { r["getGui"] = true; }), {});
    const std::string row = "tixianPanel/list/cont/tixianItem";
    const std::string press = "tap " + row + "3/tiBt\n";
    std::string script = "wait 6\ntap coinTiBt\nwait 0.6\n" + press + "wait 0.2\n" + kAnswer + "1\n" + press;
    script +=
        "tap " + row + "4/signBt\nwait 0.2\nmessage AndroidHelper AdCompleteCallbackAdd\nwait 0.2\n" + press;
    script += "tap tixianPanel/backBtn\nwait 0.5\ntap coinTiBt\nwait 0.6\n" + press;
    const e2e::Run r = RunThenAnswer(dir, script, time, 4);
    ASSERT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(e2e::CallsWith(r.dump, "wxTixian", "3000"), 1u);
    EXPECT_EQ(e2e::CallsWith(r.dump, "showRwAd", "withdraw_video"), 1u);
    const Json& info = r.dump["records"]["PlayConfig.dat"];
    EXPECT_EQ(info["Hb"], 2000);
    EXPECT_EQ(info["txDic"][1]["sign"], 1) << "the video signed row 4";
    EXPECT_EQ(ToastCount(r.dump, "提现成功"), 1u);
}

// The coin cash-out page: two presses, the second after the page was closed and opened, send one
// withdrawal, and its coins are taken once.
TEST(CoinCashOutRun, TwoPressesOnTheCoinCashOutPageSendOneWithdrawalAndTakeItsCoinsOnce) {
    using namespace account_e2e;
    const auto dir = e2e::TempDir("cashpage-once");
    const std::string time = "--server-time '2024-05-03 10:00:00'";
    LoggedInPastGuide(dir, time, WithCoins(5000, [](Json& r) { r["Level"] = 7; }), {});
    std::string script = "wait 6\nshow CashPanel\nwait 0.3\ntap CashPage/can\nwait 0.2\n" + kAnswer + "1\n";
    script += "tap CashPage/backBtn\nwait 0.3\nshow CashPanel\nwait 0.3\ntap CashPage/can\n";
    const e2e::Run r = RunThenAnswer(dir, script, time, 3);
    ASSERT_EQ(r.status, 0) << r.stderrText;
    EXPECT_EQ(e2e::CallsWith(r.dump, "wxTixian", "3000"), 1u);
    const Json& info = r.dump["records"]["PlayConfig.dat"];
    EXPECT_EQ(info["Hb"], 2000);
    EXPECT_TRUE(info["isGet3Money"].get<bool>());
    EXPECT_EQ(e2e::Shown(r.dump, "CashPage/money"), "提现成功");
}

}  // namespace
