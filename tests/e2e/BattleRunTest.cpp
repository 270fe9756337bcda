// Headless battles of the real game: a new player fills the squad of level 1 by merging, presses the fight
// button and the battle plays itself out, once to a win on the shipped level and once to a loss on a level
// made too strong (through --resources). The dumps show the launch, the 1 s start delay, the formation
// posts, the deaths, the health lock, the result handed on and the squad spent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {
using engine::Json;

int Count(const Json& dump, const std::string& fragment) {
    int n = 0;
    for (const Json& l : dump["log"])
        if (l["text"].get<std::string>().find(fragment) != std::string::npos) ++n;
    return n;
}

std::string LineWith(const Json& dump, const std::string& fragment) {
    for (const Json& l : dump["log"])
        if (l["text"].get<std::string>().find(fragment) != std::string::npos) return l["text"];
    return {};
}

std::vector<std::string> Analytics(const Json& dump) {
    std::vector<std::string> out;
    for (const Json& e : dump["host"])
        if (e.contains("call") && e["call"] == "umengOnEvent") {
            std::string s = e["args"][0];
            if (e["args"].size() > 1) s += " " + e["args"][1].get<std::string>();
            out.push_back(s);
        }
    return out;
}

// The shipped sheets with no board pickups, and level 1 replaced by `levelOne` when given.
std::filesystem::path Resources(const std::filesystem::path& dir, const std::string& levelOne) {
    const auto res = dir / "res";
    std::filesystem::create_directories(res);
    std::ofstream(res / "配置表_RedConfig_Sheet.csv")
        << "Type,Coefficient,LevelDif,RedUp,RedAd,RedMax,PeoMax\n2,2,,0|100,3|9,0,0\n3,1,,,,0,0\n"
           "4,0.4,,,,0,0\n5,,2|3,,,0,0\n";
    if (!levelOne.empty()) {
        std::ifstream in(std::filesystem::path(XIAKE_E2E_DIR) /
                         "../../assets/Resources/配置表_LevelConfig_Sheet.csv");
        std::stringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        const size_t start = text.find("\n1,") + 1;
        const size_t end = text.find('\n', start);
        text.replace(start, end - start, levelOne);
        std::ofstream(res / "配置表_LevelConfig_Sheet.csv") << text;
    }
    return res;
}

// Two merges fill the squad of level 1 (two fighters): the guided first one with its envelope, then one of
// two recruits; the fight button is pressed once it is ready.
std::string Launch(const std::filesystem::path& dir) {
    const auto d = [&](const std::string& n) { return (dir / (n + ".json")).string(); };
    return e2e::kNewPlayer + "tap buy1\ntap buy1\ndrag box1 box3\nwait 2\ndump " + d("ready") +
           "\ntap fightBt\nwait 0.9\ndump " + d("before") + "\nwait 0.2\ndump " + d("after") + "\n";
}

// Tier 1's saved progress.
float Tier1(const Json& dump) {
    return dump["records"]["Play.dat"]["redItemDatas"]["1"]["nowProgerss"].get<float>();
}

Json Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}
}  // namespace

TEST(BattleRun, TheSquadOfLevelOneWinsAndTheResultIsHandedOn) {
    const auto dir = e2e::TempDir("battle-win");
    const auto res = Resources(dir, "");
    const e2e::Run run = e2e::RunScript(dir, Launch(dir) + "wait 40\n", "--resources '" + res.string() + "'");
    ASSERT_EQ(run.status, 0) << run.stderrText;

    const Json ready = Load(dir / "ready.json");
    EXPECT_EQ(ready["memory"]["Play.dat"]["nowPlaters"].size(), 2u);
    EXPECT_EQ(ready["records"]["Play.dat"]["nowPlaters"].size(), 2u) << "the squad is saved as it grows";

    // The launch: its analytics at once, the formations 1 s later.
    const Json before = Load(dir / "before.json");
    const auto sent = Analytics(before);
    for (const char* id : {"level_startp 1", "level_startu 1", "new_level_figth 1"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), id), sent.end()) << id;
    EXPECT_NE(std::find(sent.begin(), sent.end(), "level_figth 1_车_2"), sent.end());
    EXPECT_EQ(Count(before, "战斗开始"), 0) << "nothing is laid out before 1 s";
    EXPECT_EQ(before["sounds"].back(), "fightBgm");

    const Json after = Load(dir / "after.json");
    // Two enemies of level 1 stand on rows 15 and 13 of column 8; the fighters on rows 15 and 13 of column 4.
    EXPECT_EQ(LineWith(after, "战斗开始"), "战斗开始: 敌方布阵 (8,15) (8,13), 我方布阵 (4,15) (4,13)");

    const Json end = run.dump;
    EXPECT_EQ(Count(end, "阵亡"), 2) << "each enemy's death reaches the end check, the last one ends it";
    // Each kill flies in a draw of the fill row's 0.5 to 1 percent (tier 1 stands between 50 and 80).
    const float gained = Tier1(end) - Tier1(ready);
    EXPECT_GE(gained, 2 * 0.5f - 1e-3f);
    EXPECT_LE(gained, 2 * 1.0f + 1e-3f);
    EXPECT_EQ(Count(end, "打完咯"), 1);
    EXPECT_EQ(LineWith(end, "战斗结果"), "战斗结果: 胜利 关卡 1 出战 2");
    EXPECT_TRUE(end["memory"]["Play.dat"]["nowPlaters"].empty());
    EXPECT_TRUE(end["records"]["Play.dat"]["nowPlaters"].empty()) << "the spent squad is saved";
    // The home music comes back after the battle's (hits on an enemy still dying may sound after it).
    const auto sounds = end["sounds"].get<std::vector<std::string>>();
    const auto fight = std::find(sounds.rbegin(), sounds.rend(), "fightBgm");
    ASSERT_NE(fight, sounds.rend());
    EXPECT_NE(std::find(sounds.rbegin(), fight, "homeBgm"), fight) << "homeBgm after fightBgm";
    EXPECT_EQ(end["texts"]["UIRoot/mainPage/mainGame/fightBt/numTF"], "0/2") << "the board view is back";
}

TEST(BattleRun, AnUnlockedSquadAgainstTooStrongAnEnemyLosesEveryFighter) {
    const auto dir = e2e::TempDir("battle-lose");
    // Level 1: six enemies of level 5 at three times their strength, and no health lock.
    const auto res = Resources(dir, "1,2,6,5,,,,,3|3|3,3|3|3,0,1|1");
    const e2e::Run run = e2e::RunScript(dir, Launch(dir) + "wait 40\n", "--resources '" + res.string() + "'");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Json after = Load(dir / "after.json");
    EXPECT_EQ(LineWith(after, "战斗开始"),
              "战斗开始: 敌方布阵 (8,15) (8,13) (8,17) (8,11) (8,17) (8,9), 我方布阵 (4,15) (4,13)");
    const Json end = run.dump;
    EXPECT_EQ(Count(end, "血量锁定"), 0);
    EXPECT_EQ(LineWith(end, "战斗结果"), "战斗结果: 失败 关卡 1 出战 2");
    EXPECT_GE(Count(end, "阵亡"), 2);
    EXPECT_EQ(Count(end, "打完咯"), 1);
    EXPECT_TRUE(end["records"]["Play.dat"]["nowPlaters"].empty());
    EXPECT_EQ(end["records"]["Play.dat"]["FightLevel"], 1);
}

TEST(BattleRun, TheHealthLockAtTheLevelsShareKeepsTheSquadAlive) {
    const auto dir = e2e::TempDir("battle-lock");
    // The same strong enemies with a lock at 90 %: the squad stops taking damage and cannot lose.
    const auto res = Resources(dir, "1,2,2,3,,,,,2|2|2,0.8|0.8|0.8,0.9,1|1");
    const e2e::Run run = e2e::RunScript(dir, Launch(dir) + "wait 60\n", "--resources '" + res.string() + "'");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Json end = run.dump;
    EXPECT_EQ(Count(end, "血量锁定"), 1) << "the lock fires once and its handler goes";
    EXPECT_EQ(LineWith(end, "战斗结果"), "战斗结果: 胜利 关卡 1 出战 2");
}
