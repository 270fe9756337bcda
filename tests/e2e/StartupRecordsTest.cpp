#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "AccountRunSupport.h"
#include "E2eSupport.h"

namespace {
// The host calls up to and including the login report: what start-up itself sends, before the start page
// takes over.
std::vector<std::string> CallNames(const engine::Json& dump) {
    std::vector<std::string> out;
    for (const auto& e : dump["host"]) {
        if (!e.contains("call")) continue;
        out.push_back(e["call"].get<std::string>());
        if (out.back() == "meCountLogin") break;
    }
    return out;
}
}  // namespace

TEST(StartupRecords, FirstAndLaterLaunchSendTheirHostCallsAndKeepTheRecords) {
    auto dir = e2e::TempDir("records");
    const std::string extra = "--server-time \"2026-12-31 23:59:58\"";
    auto first = e2e::RunScript(dir, "wait 3\n", extra);
    ASSERT_EQ(first.status, 0) << first.stderrText;
    const std::vector<std::string> pacing(10, "GetExtraParams");
    std::vector<std::string> expectFirst = {"showLogToUmeng", "showLogToUmeng", "umengOnEvent",
                                            "meCountEvent",   "umengOnEvent",   "meCountEvent",
                                            "changeState"};
    expectFirst.insert(expectFirst.end(), pacing.begin(), pacing.end());
    expectFirst.push_back("meCountLogin");
    EXPECT_EQ(CallNames(first.dump), expectFirst);
    EXPECT_TRUE(first.dump["records"].contains("PlayConfig.dat"));
    EXPECT_TRUE(first.dump["records"].contains("UmengSave.dat"));
    EXPECT_EQ(first.dump["records"]["PlayConfig.dat"]["isFir"], false)
        << "the first launch was handled and saved";
    ASSERT_TRUE(first.dump["memory"].contains("Play.dat"));
    ASSERT_TRUE(first.dump["clock"].is_string());
    EXPECT_EQ(first.dump["clock"].get<std::string>().substr(0, 10), "2027-01-01")
        << "the clock ran over the year end";

    auto later = e2e::RunScript(dir, "wait 1\n", extra);
    ASSERT_EQ(later.status, 0) << later.stderrText;
    std::vector<std::string> expectLater = {"showLogToUmeng", "showLogToUmeng", "showSplashAd"};
    expectLater.insert(expectLater.end(), pacing.begin(), pacing.end());
    expectLater.push_back("meCountLogin");
    EXPECT_EQ(CallNames(later.dump), expectLater);
    EXPECT_EQ(later.dump["records"]["PlayConfig.dat"]["PlayerID"],
              first.dump["records"]["PlayConfig.dat"]["PlayerID"])
        << "the record was loaded, not made anew";
}

TEST(StartupRecords, BadConfigurationSheetStopsStartUpNamingTheSheet) {
    auto dir = e2e::TempDir("badsheet");
    std::filesystem::create_directories(dir / "res");
    std::ofstream(dir / "res" / "配置_ShareOutBonus_Sheet.csv") << "Id,logIn,levels,task,video,max\n";
    auto run = e2e::RunScript(dir, "wait 1\n", "--resources '" + (dir / "res").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.stderrText.find("ShareOutBonus"), std::string::npos) << run.stderrText;
}

// The dividend amount is a 64-bit field rounded to two decimals: it is saved as the double nearest to a
// whole number of cents, not as a float's widened value (180.18 saved as 180.17999267578125).
TEST(StartupRecords, TheDividendAmountIsSavedAsTwoDecimalsInDoublePrecision) {
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        auto dir = e2e::TempDir("suifh" + std::to_string(seed));
        auto run = e2e::RunScript(dir, "wait 3\n", "--seed " + std::to_string(seed));
        ASSERT_EQ(run.status, 0) << run.stderrText;
        const double suifh = run.dump["records"]["PlayConfig.dat"]["suifh"].get<double>();
        EXPECT_GE(suifh, 150.0);
        EXPECT_LE(suifh, 250.0);
        EXPECT_EQ(suifh, std::nearbyint(suifh * 100.0) / 100.0) << std::setprecision(17) << suifh;
    }
}

// A saved value outside what its field can mean sets its record aside at start-up, with a warning naming the
// field, like a value of the wrong type: the game goes on with a new record and keeps the file beside it.
TEST(StartupRecords, ARecordValueOutsideItsFieldIsSetAsideNamingTheField) {
    auto dir = e2e::TempDir("outside");
    auto first = e2e::RunScript(dir, "wait 3\n");
    ASSERT_EQ(first.status, 0) << first.stderrText;
    ASSERT_TRUE(account_e2e::EditRecord(dir / "save", "Play.dat", [](engine::Json& r) {
        r["FightLevel"] = 2147483648LL;
        r["hbCoin"] = -1e6;
    }));
    ASSERT_TRUE(
        account_e2e::EditRecord(dir / "save", "PlayConfig.dat", [](engine::Json& r) { r["Hb"] = -1; }));

    auto later = e2e::RunScript(dir, "wait 3\n");
    ASSERT_EQ(later.status, 0) << later.stderrText;
    EXPECT_GE(e2e::LogIndex(later.dump,
                            "save record Play.dat is unreadable (not a valid record: field FightLevel: "
                            "2147483648 does not fit a 32-bit whole number)"),
              0);
    EXPECT_GE(e2e::LogIndex(later.dump,
                            "save record PlayConfig.dat is unreadable (not a valid record: field Hb: "
                            "-1 is outside 0 to inf)"),
              0);
    EXPECT_EQ(later.dump["memory"]["Play.dat"]["FightLevel"], 1) << "a new play record";
    EXPECT_EQ(later.dump["memory"]["Play.dat"]["hbCoin"], 0);
    EXPECT_EQ(later.dump["memory"]["PlayConfig.dat"]["Hb"], 0) << "a new player record";
    EXPECT_TRUE(std::filesystem::exists(dir / "save" / "Play.dat.unreadable-1"));
    EXPECT_TRUE(std::filesystem::exists(dir / "save" / "PlayConfig.dat.unreadable-1"));
}

// A level whose enemies the battle grid cannot hold stops start-up instead of freezing the battle.
TEST(StartupRecords, ALevelOfAHundredThousandEnemiesStopsStartUp) {
    auto dir = e2e::TempDir("enemies");
    std::filesystem::create_directories(dir / "res");
    std::ofstream(dir / "res" / "配置表_LevelConfig_Sheet.csv") << e2e::ShippedSheetWithRow(
        "配置表_LevelConfig_Sheet", "1,2,100000,1,,,,,0.5|0.45|0.55,0.5|0.55|0.45,0.5,1|1");
    auto run = e2e::RunScript(dir, "wait 1\n", "--resources '" + (dir / "res").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.stderrText.find(
                  "配置表_LevelConfig_Sheet: Level 1: 兵种 1 的敌人数量 100000 超出战场能排下的个数"),
              std::string::npos)
        << run.stderrText;
}
