#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AccountRunSupport.h"

namespace {

using namespace account_e2e;

// A new player enters anonymously; a login answer that comes after that answer fills and saves the user
// (with the avatar picture from the embedded server) without making the player one who logged in.
TEST(AccountRun, ANewPlayerEntersAnonymouslyAndTheAvatarComesFromTheGameServer) {
    const auto dir = e2e::TempDir("account-new");
    auto run = e2e::RunScript(dir, "frames 2\ntap wxBt\nwait 3\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Json& d = run.dump;
    EXPECT_EQ(d["pages"][0], "mainPage");
    EXPECT_EQ(Calls(d, "ToNiMingDeng"), 1u);
    EXPECT_EQ(Calls(d, "wxTixianHistory"), 1u);
    EXPECT_EQ(Calls(d, "GetMessAge"), 1u);
    EXPECT_EQ(LogCount(d, "FightManager::InitMap"), 1u) << "the main screen opened once";
    EXPECT_EQ(LogCount(d, "微信登录失败  开始执行回调代码"), 1u);
    EXPECT_EQ(d["records"]["PlayConfig.dat"]["isGetFuWu"], true);
    EXPECT_EQ(d["records"]["PlayConfig.dat"]["isLogin"], false);
    // One answer for each account request, in the order of the requests.
    const auto answers = AccountAnswers(d);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0], "OnCompleteCallback 1");
    EXPECT_EQ(answers[1].rfind("OnLoginCompleteCallback 少侠#http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(answers[2], R"(OnCompleteCallback {"data":[]})");
    EXPECT_EQ(answers[3].rfind("OnCompleteCallPlayInfo ", 0), 0u);

    // The late login.
    EXPECT_EQ(Calls(d, "wxLogin"), 1u);
    ASSERT_TRUE(d["records"].contains("GAME_WEIXINDATA"));
    const Json& user = d["records"]["GAME_WEIXINDATA"];
    EXPECT_EQ(user["name"], "少侠");
    EXPECT_EQ(user["useId"], "10001");
    EXPECT_EQ(user["UrlSprite"]["format"], "png");
    EXPECT_NE(e2e::LogIndex(d, "加载头像成功"), -1);
    EXPECT_TRUE(std::filesystem::exists(dir / "save" / "avatar"));
}

// The time server is down at first: the start page stays and warns, the login button logs in, and the main
// screen opens once when the time arrives. The next launch goes straight in as a player who logged in.
TEST(AccountRun, TheLoginButtonWaitsForTheServerAndTheNextLaunchGoesStraightIn) {
    const auto dir = e2e::TempDir("account-login");
    {
        FlakyTimeServer server(4);
        auto run = e2e::RunScript(
            dir, "wait 1\ntap wxBt\nwait 1.5\ndump " + (dir / "down.json").string() + "\nwait 5\n",
            "--server " + server.Url());
        ASSERT_EQ(run.status, 0) << run.stderrText;
        const Json down = Load(dir / "down.json");
        EXPECT_EQ(down["pages"].back(), "startPage") << "no main screen without the time";
        EXPECT_EQ(down["clock"], nullptr);
        EXPECT_TRUE(Has(down["toasts"].get<std::vector<std::string>>(), "请检查网络状态"));
        EXPECT_EQ(Text(down, "UIRoot/startPage/tipTF"), "进入游戏中...");
        EXPECT_EQ(down["records"]["PlayConfig.dat"]["isLogin"], true);

        const Json& d = run.dump;
        EXPECT_NE(d["clock"], nullptr);
        EXPECT_EQ(d["pages"][0], "mainPage");
        EXPECT_EQ(LogCount(d, "FightManager::InitMap"), 1u) << "opened once";
        EXPECT_EQ(Calls(d, "wxLogin"), 1u);
        EXPECT_EQ(Calls(d, "ToNiMingDeng"), 0u);
        EXPECT_EQ(LogCount(d, "微信登录成功  开始执行回调代码"), 1u);
        EXPECT_EQ(Calls(d, "wxTixianHistory"), 1u) << "asked after the login, not again by the main screen";
        EXPECT_GE(server.requests(), 5);
    }
    auto again = e2e::RunScript(dir, "wait 2\n");
    ASSERT_EQ(again.status, 0) << again.stderrText;
    const Json& d = again.dump;
    EXPECT_EQ(d["pages"][0], "mainPage");
    EXPECT_NE(e2e::LogIndex(d, "666 自动登录逻辑"), -1);
    EXPECT_EQ(Calls(d, "wxLogin"), 0u);
    EXPECT_EQ(Calls(d, "ToNiMingDeng"), 0u);
    EXPECT_EQ(Calls(d, "wxTixianHistory"), 0u) << "once per install";
}

// A player who withdrew tier 1 on an earlier install, with progress in tier 2, reinstalls: the first
// main-screen showing brings both back from the reward server and saves them.
TEST(AccountRun, AFreshInstallRestoresWithdrawnTiersAndProgressFromTheRewardServer) {
    const auto dir = e2e::TempDir("account-restore");
    SeedRewardServer(dir / "save", Json::parse(R"([{"key":"1","value":100},{"key":"2","value":40.5}])"),
                     Json::array({"1"}));
    auto run = e2e::RunScript(dir, "wait 2\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Json& tiers = run.dump["records"]["Play.dat"]["redItemDatas"];
    EXPECT_EQ(tiers["1"]["state"], 2) << "AlreadyGet";
    EXPECT_EQ(tiers["1"]["isAlreadyGet"], true);
    EXPECT_EQ(tiers["1"]["nowProgerss"], 100);
    EXPECT_EQ(tiers["2"]["state"], 0);
    EXPECT_EQ(tiers["2"]["nowProgerss"], 40.5);
    EXPECT_EQ(run.dump["records"]["PlayConfig.dat"]["guiBList"], Json::parse("[false,true,true]"));
    EXPECT_EQ(Text(run.dump, "UIRoot/mainPage/mainGame/topBox/hbBiTF"), "40.50%");
    EXPECT_NE(e2e::LogIndex(run.dump, "微信  获取信息成功"), -1);
}

// A reinstall over a reward server that paid tiers 1 and 5 (tier 5 is reported in the second progress text)
// and the first key of share-out quota 601, with progress in tier 6 and quota 602: the withdrawn tiers come
// back withdrawn, quota 601 goes on with its second key, and the progress of both kinds comes back.
TEST(AccountRun, AReinstallRestoresWithdrawnTiersOfBothReportsAndShareOutKeys) {
    const auto dir = e2e::TempDir("account-restore-keys");
    SeedRewardServer(
        dir / "save",
        Json::parse(
            R"([{"key":"1","value":100},{"key":"fh601_1","value":100},{"key":"fh602_1","value":30}])"),
        Json::array({"1", "5", "fh601_1"}),
        R"({"array":[{"key":"5","value":"100"},{"key":"6","value":"20"}]})");
    auto run = e2e::RunScript(dir, "wait 2\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Json& play = run.dump["records"]["Play.dat"];
    for (const char* withdrawn : {"1", "5"}) {
        EXPECT_EQ(play["redItemDatas"][withdrawn]["state"], 2) << withdrawn;
        EXPECT_EQ(play["redItemDatas"][withdrawn]["isAlreadyGet"], true) << withdrawn;
    }
    EXPECT_EQ(play["redItemDatas"]["6"]["state"], 0);
    EXPECT_EQ(play["redItemDatas"]["6"]["nowProgerss"], 20);
    EXPECT_EQ(play["bonusItemDatas"]["601"]["alreadyGetNum"], 1);
    EXPECT_EQ(play["bonusItemDatas"]["601"]["progress"], 0);
    EXPECT_EQ(play["bonusItemDatas"]["602"]["progress"], 30);
    EXPECT_EQ(play["bonusItemDatas"]["602"]["alreadyGetNum"], 0);
    EXPECT_EQ(e2e::LogIndex(run.dump, "修改失败，没找到数据"), -1);
}

}  // namespace
