#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AccountRunSupport.h"

namespace {

using namespace account_e2e;

const std::string kTime = "--server-time \"2024-05-03 10:00:00\"";
const std::string kRow = "UIRedPanel/RedItem1/GetBtn";
// A new player's guided first merge: the tutorial's mask lets nothing else be touched before it.
const std::string kFirstMerge = "wait 2\ndrag box1 box2\nwait 1\n";

std::vector<std::string> Toasts(const Json& dump) {
    return dump["toasts"].get<std::vector<std::string>>();
}

// Tier 1 comes back full from the reward server; a refused withdrawal leaves it, the next one pays it.
TEST(WithdrawRun, ARefusedWithdrawalLeavesTheTierAndTheNextOnePaysIt) {
    const auto dir = e2e::TempDir("withdraw");
    SeedRewardServer(dir / "save", Json::parse(R"([{"key":"1","value":100}])"), Json::array());
    const std::string script = kFirstMerge + "host withdraw fail\ntap tiBt\nwait 1\ntap " + kRow +
                               "\nwait 0.5\ndump " + (dir / "refused.json").string() +
                               "\nwait 2\nhost withdraw succeed\ntap " + kRow + "\nwait 0.5\n";
    auto run = e2e::RunScript(dir, script, kTime);
    ASSERT_EQ(run.status, 0) << run.stderrText;

    const Json refused = Load(dir / "refused.json");
    EXPECT_TRUE(Has(refused["pages"].get<std::vector<std::string>>(), "UIRedPanel"));
    EXPECT_EQ(Toasts(refused), std::vector<std::string>{"提现失败"});
    EXPECT_EQ(refused["records"]["Play.dat"]["redItemDatas"]["1"]["state"], 0);
    EXPECT_EQ(Text(refused, "UIRoot/UIRedPanel/diBg/mask/layout/RedItem1/progressText"), "100%");
    EXPECT_EQ(Text(refused, "UIRoot/UIRedPanel/diBg/mask/layout/RedItem1/getMoneyText"), "0.3元");

    const Json& d = run.dump;
    EXPECT_EQ(Toasts(d), (std::vector<std::string>{"提现失败", "提现成功"}));
    EXPECT_EQ(d["records"]["Play.dat"]["redItemDatas"]["1"]["state"], 2);
    EXPECT_EQ(d["records"]["PlayConfig.dat"]["CommitTimes"], 1);
    EXPECT_EQ(d["records"]["Play.dat"]["taskItemDatas"][9]["nowNum"], 1);
    EXPECT_TRUE(Has(Events(d), "withdraw 1_0_0.3_1"));
    EXPECT_EQ(Calls(d, "wxTixian"), 2u);
    // Every withdrawal is preceded by its progress report, and the server paid tier 1 once.
    std::vector<std::string> order;
    for (const Json& e : d["host"])
        if (e.contains("call") &&
            (e["call"] == "wxTixian" || (e["call"] == "hbCoin" && e["args"][0].is_string())))
            order.push_back(e["call"]);  // the progress reports, not the level's
    EXPECT_EQ(order, (std::vector<std::string>{"hbCoin", "wxTixian", "hbCoin", "wxTixian"}));
    const Json server = Load(dir / "save" / "RewardServer.json");
    EXPECT_EQ(server["withdrawn"], Json::array({"1"}));
}

TEST(WithdrawRun, PastTenWithdrawalsADayTheRefusalNamesTheDailyLimit) {
    const auto dir = e2e::TempDir("withdraw-limit");
    SeedRewardServer(dir / "save", Json::parse(R"([{"key":"1","value":100}])"), Json::array());
    ASSERT_EQ(e2e::RunScript(dir, kFirstMerge, kTime).status, 0);
    ASSERT_TRUE(EditRecord(dir / "save", "PlayConfig.dat", [](Json& r) { r["CommitTimes"] = 11; }));
    auto run = e2e::RunScript(
        dir, "wait 2\nhost withdraw fail\ntap tiBt\nwait 1\ntap " + kRow + "\nwait 0.5\n", kTime);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_EQ(Toasts(run.dump), std::vector<std::string>{"今日提现次数已达上限，请明天再来"});
}

// A new player whose withdrawal guide is still to come: after the guided first merge the guide points at
// the withdraw button; the first visit fills tier 1, the guide points at the list, the first press marks
// the guide and points at the close button, and closing the page ends it.
TEST(WithdrawRun, TheFirstVisitFillsTheFirstTierAndItsWithdrawalLeadsTheGuideOn) {
    const auto dir = e2e::TempDir("withdraw-guide");
    ASSERT_EQ(e2e::RunScript(dir, "frames 1\n", kTime).status, 0);
    ASSERT_TRUE(EditRecord(dir / "save", "PlayConfig.dat",
                           [](Json& r) { r["guiBList"] = Json::parse("[false,false,false]"); }));
    const std::string script = "wait 2\ndrag box1 box2\nwait 0.5\ntap tiBt\nwait 1\ndump " +
                               (dir / "visit.json").string() + "\ntap " + kRow +
                               "\nwait 0.5\ntap UIRedPanel/closeBtn\nwait 0.5\n";
    auto run = e2e::RunScript(dir, script, kTime);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Json visit = Load(dir / "visit.json");
    EXPECT_EQ(visit["records"]["Play.dat"]["redItemDatas"]["1"]["nowProgerss"], 100);
    EXPECT_EQ(visit["records"]["PlayConfig.dat"]["guiBList"], Json::parse("[true,true,false]"));
    EXPECT_EQ(Text(visit, "UIRoot/UIRedPanel/diBg/mask/layout/RedItem1/progressText"), "100%");

    const Json& d = run.dump;
    EXPECT_EQ(d["records"]["PlayConfig.dat"]["guiBList"], Json::parse("[true,true,true]"));
    EXPECT_EQ(d["records"]["Play.dat"]["redItemDatas"]["1"]["state"], 2);
    const auto events = Events(d);
    for (const char* step :
         {"FirstEnterGuide 2", "FirstEnterGuide 3", "FirstEnterGuide 4", "FirstEnterGuide 5"})
        EXPECT_TRUE(Has(events, step)) << step;
    EXPECT_EQ(d["pages"][0], "mainPage");
    EXPECT_FALSE(Has(d["pages"].get<std::vector<std::string>>(), "UIRedPanel"));
    EXPECT_NE(e2e::LogIndex(d, "提现结果：True"), -1);
}

// Tier 1 is withdrawn from the withdraw page; while the reward server's answer is awaited, the row is pressed
// again, the page closed and opened and its row pressed again, and the settings page's row of the same tier
// pressed on two showings. One withdrawal goes out; its success, and the answers that follow for nothing, pay
// and count it once.
TEST(WithdrawRun, ATierWaitingForItsAnswerIsAskedForOnceFromEveryRowThatShowsIt) {
    const auto dir = e2e::TempDir("withdraw-once");
    LoggedInPastGuide(dir, kTime, {}, [](Json& r) { r["redItemDatas"]["1"]["nowProgerss"] = 100; });
    const std::string waiting = (dir / "waiting.json").string();
    const std::string again = "tap " + kRow + "\n";
    std::string script = "wait 6\ntap tiBt\nwait 1\n" + again + "wait 0.2\n" + kAnswer + "1\n" + again;
    script += "tap UIRedPanel/closeBtn\nwait 0.5\ntap tiBt\nwait 1\n" + again +
              "tap UIRedPanel/closeBtn\nwait 0.5\n";
    script += "tap setBt\nwait 0.5\ntap setPage/GetBtn\ntap setPage/btn_Cancel\nwait 0.3\n";
    script += "tap setBt\nwait 0.5\ntap setPage/GetBtn\ndump " + waiting + "\n";
    auto run = RunThenAnswer(dir, script, kTime, 4);
    ASSERT_EQ(run.status, 0) << run.stderrText;

    const Json w = Load(waiting);
    EXPECT_EQ(Calls(w, "wxTixian"), 1u);
    EXPECT_EQ(w["records"]["Play.dat"]["redItemDatas"]["1"]["state"], 0) << "not paid before the answer";

    const Json& d = run.dump;
    EXPECT_EQ(Calls(d, "wxTixian"), 1u) << "asked for once";
    EXPECT_EQ(d["records"]["Play.dat"]["redItemDatas"]["1"]["state"], 2);
    EXPECT_EQ(d["records"]["PlayConfig.dat"]["CommitTimes"], 1) << "counted once";
    EXPECT_EQ(d["records"]["Play.dat"]["taskItemDatas"][9]["nowNum"], 1) << "累计提现 once";
    EXPECT_EQ(ToastCount(d, "提现成功"), 1u);
    EXPECT_EQ(LogCount(d, "账号回调没有等待中的请求"), 3u) << "the answers after it belong to nothing";
}

// The anonymous entry's answer never comes, so the host's answer to the withdrawal's progress report is
// taken by it. The withdrawal goes out only once the report is given up; the server's refusal is its own
// answer, and answers that come after it pay nothing: the tier stays unpaid.
TEST(WithdrawRun, ALostAnswerBeforeARefusedWithdrawalLeavesTheTierUnpaid) {
    const auto dir = e2e::TempDir("withdraw-lost");
    LoggedInPastGuide(dir, kTime, {}, [](Json& r) { r["redItemDatas"]["1"]["nowProgerss"] = 100; });
    const std::string sent = (dir / "sent.json").string();
    const std::string script = "wait 1.5\ntap tiBt\nwait 1\ntap " + kRow + "\nwait 0.2\n" + kAnswer +
                               "1\nwait 6\ndump " + sent + "\n" + kRefuse + "401\n" + kAnswer + "1\n" +
                               kAnswer + "1\nwait 0.5\n";
    auto run = e2e::RunScript(dir, script, ScriptedHost(kTime));
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_EQ(Calls(Load(sent), "wxTixian"), 1u) << "out once the report was given up";
    const Json& d = run.dump;
    EXPECT_EQ(d["records"]["Play.dat"]["redItemDatas"]["1"]["state"], 0);
    EXPECT_EQ(d["records"]["PlayConfig.dat"]["CommitTimes"], 0);
    EXPECT_EQ(Toasts(d), std::vector<std::string>{"提现失败"});
    EXPECT_NE(e2e::LogIndex(d, "提现结果：False"), -1);
    EXPECT_EQ(e2e::LogIndex(d, "提现结果：True"), -1);
}

}  // namespace
