// Headless battles of the real game: a new player fills the squad of level 1 by merging, presses the fight
// button and the battle plays itself out, to a win on the shipped level, to a loss on a level made too
// strong (through --resources), or to a give-up. The dumps show the launch, the 1 s start delay, the
// formation posts, the deaths, the health lock, the end's analytics and level, the squad spent, and the end's
// red envelope opened by the desktop host's video and collected, which ends the battle view and pays.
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

// The shipped sheets with no board pickups, and level 1 replaced by `levelOne` when given.
std::filesystem::path Resources(const std::filesystem::path& dir, const std::string& levelOne) {
    const auto res = dir / "res";
    std::filesystem::create_directories(res);
    std::ofstream(res / "配置表_RedConfig_Sheet.csv")
        << "Type,Coefficient,LevelDif,RedUp,RedAd,RedMax,PeoMax\n2,2,,0|100,3|9,0,0\n3,1,,,,0,0\n"
           "4,0.4,,,,0,0\n5,,2|3,,,0,0\n";
    if (!levelOne.empty())
        std::ofstream(res / "配置表_LevelConfig_Sheet.csv")
            << e2e::ShippedSheetWithRow("配置表_LevelConfig_Sheet", levelOne);
    return res;
}

// Two merges fill the squad of level 1 (two fighters): the guided first one with its envelope, then one of
// two recruits; the fight button is pressed once it is ready; 3.6 s later the camera has zoomed out and the
// battle bars show.
std::string Launch(const std::filesystem::path& dir) {
    const auto d = [&](const std::string& n) { return (dir / (n + ".json")).string(); };
    return e2e::kNewPlayer + "tap buy1\ntap buy1\ndrag box1 box3\nwait 2\ndump " + d("ready") +
           "\ntap fightBt\nwait 0.9\ndump " + d("before") + "\nwait 0.2\ndump " + d("after") +
           "\nwait 2.5\ndump " + d("fighting") + "\n";
}

// The end's envelope as a player takes it: the closed envelope (dump "end"), opened through the desktop
// host's video of 1 s (dump "opened"), collected, 3 s later `beforeFight` (dump "back") and the fight button
// pressed.
std::string TakeEnvelope(const std::filesystem::path& dir, const std::string& beforeFight) {
    const auto d = [&](const std::string& n) { return (dir / (n + ".json")).string(); };
    return "dump " + d("end") + "\ntap newHBPage/adHbBt\nwait 1.5\ndump " + d("opened") +
           "\ntap newHBPage/zhiBt1\nwait 3\ndump " + d("back") + "\n" + beforeFight +
           "tap fightBt\nwait 0.2\n";
}

// A launch of level 1 (replaced by `levelOne` unless empty), then `middle`, then the envelope taken.
e2e::Run Battle(const std::filesystem::path& dir, const std::string& levelOne, const std::string& middle,
                const std::string& beforeFight = {}) {
    const auto res = Resources(dir, levelOne);
    return e2e::RunScript(dir, Launch(dir) + middle + TakeEnvelope(dir, beforeFight),
                          "--resources '" + res.string() + "'");
}

Json Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

const Json& Saved(const Json& dump) {
    return dump["records"]["Play.dat"];
}
float Tier1(const Json& dump) {
    return Saved(dump)["redItemDatas"]["1"]["nowProgerss"].get<float>();
}
double Tiers(const Json& dump) {
    double sum = 0;
    for (const Json& t : Saved(dump)["redItemDatas"]) sum += t["nowProgerss"].get<double>();
    return sum;
}
// A number shown on the opened envelope ("+24.99%", "¥1.86元"), or -1.
float Shown(const Json& dump, const std::string& text) {
    const Json& texts = dump["texts"];
    const std::string path = "UIRoot/newHBPage/two/moveRoot/hbBox/" + text;
    if (!texts.contains(path)) return -1;
    const std::string t = texts[path];
    return std::stof(t.substr(t.find_first_of("0123456789")));
}
bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
bool PageShown(const Json& dump, const std::string& page) {
    return Has(dump["pages"].get<std::vector<std::string>>(), page);
}
// What `later` sent that `earlier` had not.
std::vector<std::string> SentSince(const Json& earlier, const Json& later) {
    const auto a = e2e::Events(earlier), b = e2e::Events(later);
    return {b.begin() + long(a.size()), b.end()};
}
std::vector<std::string> Videos(const Json& dump) {
    std::vector<std::string> out;
    for (const Json& e : dump["host"])
        if (e.contains("call") && e["call"] == "showRwAd") out.push_back(e["args"][0]);
    return out;
}
int TaskCount(const Json& dump, int taskID) {
    return dump["memory"]["Play.dat"]["taskItemDatas"][size_t(taskID - 1)]["nowNum"].get<int>();
}
const std::string kStrong = "1,2,6,5,,,,,3|3|3,3|3|3,0,1|1";  // six enemies of level 5, three times as strong
const std::string kGiveUp = "UIRoot/mainPage/mainGame/fTopBox/touBt/Text";
const std::string kFightNum = "UIRoot/mainPage/mainGame/fightBt/numTF";

// The end's envelope, closed, waits over the battle: the squad is spent and saved, the battle bars are
// gone. Opened after its video, it previews its prize; collected, it pays the previewed percent and cash
// 1.5 s later, and the battle view ends: the fight button answers again (its toast), the home music plays.
void ExpectTheEnvelopePaysAndEndsTheView(const std::filesystem::path& dir, const Json& last,
                                         const std::string& video) {
    const Json end = Load(dir / "end.json");
    EXPECT_TRUE(PageShown(end, "newHBPage"));
    EXPECT_TRUE(Saved(end)["nowPlaters"].empty()) << "the squad is spent whatever the result";
    EXPECT_TRUE(end["memory"]["Play.dat"]["nowPlaters"].empty());
    EXPECT_FALSE(end["texts"].contains(kGiveUp)) << "the battle bars are hidden";
    EXPECT_EQ(Count(end, "打完咯"), 1);
    const auto sounds = end["sounds"].get<std::vector<std::string>>();
    const auto fight = std::find(sounds.rbegin(), sounds.rend(), "fightBgm");
    ASSERT_NE(fight, sounds.rend());
    // Hits on an enemy still dying may sound after the music.
    EXPECT_NE(std::find(sounds.rbegin(), fight, "homeBgm"), fight) << "homeBgm after fightBgm";

    const Json opened = Load(dir / "opened.json");
    EXPECT_EQ(Videos(opened).back(), video);
    const float prize = Shown(opened, "addHbTF");
    const float cash = Shown(opened, "biTF");
    EXPECT_GT(prize, 0);
    EXPECT_EQ(Tiers(opened), Tiers(end)) << "nothing paid before the collect";

    EXPECT_FALSE(PageShown(last, "newHBPage"));
    EXPECT_NEAR(Tiers(last) - Tiers(end), prize, 0.011);
    EXPECT_NEAR(Saved(last)["hbCoin"].get<float>() - Saved(end)["hbCoin"].get<float>(), cash, 0.006);
    const std::string need = last["texts"][kFightNum].get<std::string>();
    EXPECT_EQ(last["toasts"].back(), "本场战役需要" + need.substr(need.find('/') + 1) + "名兵种参战")
        << "the fight button answers: the battle view has ended";
}
}  // namespace

TEST(BattleRun, TheSquadOfLevelOneWinsRaisesTheLevelAndItsEnvelopePaysAfterTheVideo) {
    const auto dir = e2e::TempDir("battle-win");
    // Reaching level 2 shows the limited event once, over the main screen; it is closed before the fight.
    const e2e::Run run = Battle(dir, "", "wait 40\n", "tap LimitPage/bg/closeBt\nwait 0.5\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(PageShown(Load(dir / "back.json"), "LimitPage"));
    EXPECT_TRUE(run.dump["records"]["LimitData.dat"]["isFirShow"].get<bool>());

    const Json ready = Load(dir / "ready.json");
    EXPECT_EQ(ready["memory"]["Play.dat"]["nowPlaters"].size(), 2u);
    EXPECT_EQ(Saved(ready)["nowPlaters"].size(), 2u) << "the squad is saved as it grows";

    // The launch: its analytics at once, the formations 1 s later.
    const Json before = Load(dir / "before.json");
    const auto sent = e2e::Events(before);
    for (const char* id : {"level_startp 1", "level_startu 1", "new_level_figth 1", "level_figth 1_车_2"})
        EXPECT_TRUE(Has(sent, id)) << id;
    EXPECT_EQ(Count(before, "战斗开始"), 0) << "nothing is laid out before 1 s";
    EXPECT_EQ(before["sounds"].back(), "fightBgm");

    const Json after = Load(dir / "after.json");
    // Two enemies of level 1 stand on rows 15 and 13 of column 8; the fighters on rows 15 and 13 of column 4.
    EXPECT_EQ(LineWith(after, "战斗开始"), "战斗开始: 敌方布阵 (8,15) (8,13), 我方布阵 (4,15) (4,13)");
    const Json fighting = Load(dir / "fighting.json");
    EXPECT_EQ(fighting["texts"][kGiveUp], "放弃") << "the battle bars show once the camera has zoomed out";

    const Json end = Load(dir / "end.json");
    EXPECT_EQ(Count(end, "阵亡"), 2) << "each enemy's death reaches the end check, the last one ends it";
    EXPECT_EQ(Count(end, "菜逼"), 0);
    // Each kill flies in a draw of the fill row's 0.5 to 1 percent (tier 1 stands between 50 and 80).
    const float gained = Tier1(end) - Tier1(ready);
    EXPECT_GE(gained, 2 * 0.5f - 1e-3f);
    EXPECT_LE(gained, 2 * 1.0f + 1e-3f);
    // The level played, 1, goes with the analytics; the level is 2 before the envelope shows.
    EXPECT_EQ(SentSince(fighting, end),
              (std::vector<std::string>{"level_win 1", "level_win_info 1_车_2", "level_hb_show 1"}));
    EXPECT_EQ(Saved(end)["FightLevel"], 2);
    EXPECT_EQ(end["texts"][kFightNum], "0/3") << "the fight button is set up for level 2";
    EXPECT_EQ(TaskCount(end, 1), 1) << "a win";
    EXPECT_EQ(TaskCount(end, 9), 1) << "an achievement win";
    EXPECT_EQ(TaskCount(end, 6), 0) << "its envelope is not opened yet";

    const Json opened = Load(dir / "opened.json");
    EXPECT_EQ(SentSince(end, opened),
              (std::vector<std::string>{"level_hb 1", "level_hb_click 1", "level_hb_get 1"}));
    EXPECT_EQ(TaskCount(opened, 6), 1) << "the won level's envelope opened";
    ExpectTheEnvelopePaysAndEndsTheView(dir, run.dump, "level_up_video");
}

TEST(BattleRun, AnUnlockedSquadAgainstTooStrongAnEnemyLosesEveryFighterAndTheLoseEnvelopePays) {
    const auto dir = e2e::TempDir("battle-lose");
    // Level 1: six enemies of level 5 at three times their strength, and no health lock.
    const e2e::Run run = Battle(dir, kStrong, "wait 40\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Json after = Load(dir / "after.json");
    EXPECT_EQ(LineWith(after, "战斗开始"),
              "战斗开始: 敌方布阵 (8,15) (8,13) (8,17) (8,11) (8,17) (8,9), 我方布阵 (4,15) (4,13)");
    const Json fighting = Load(dir / "fighting.json");
    const Json end = Load(dir / "end.json");
    EXPECT_EQ(Count(end, "血量锁定"), 0);
    EXPECT_GE(Count(end, "阵亡"), 2);
    EXPECT_EQ(Count(end, "菜逼，三打一被反杀会不会玩"), 1);
    EXPECT_EQ(SentSince(fighting, end).size(), 4u);
    for (const char* id : {"level_failp 1", "level_failu 1", "fail_hbp 1", "fail_hbu 1"})
        EXPECT_TRUE(Has(SentSince(fighting, end), id)) << id;
    EXPECT_EQ(Saved(end)["FightLevel"], 1) << "a loss plays the level again";
    EXPECT_EQ(TaskCount(end, 1), 0);
    EXPECT_EQ(end["texts"][kFightNum], "0/2");

    const Json opened = Load(dir / "opened.json");
    EXPECT_EQ(SentSince(end, opened),
              (std::vector<std::string>{"fail_hb_clickp 1", "fail_hb_clicku 1", "fail_hb_get 1"}));
    ExpectTheEnvelopePaysAndEndsTheView(dir, run.dump, "level_fail_video");
}

TEST(BattleRun, GivingUpSendsItsAnalyticsAndTheLoseEnvelopeAndLaterDeathsChangeNothing) {
    const auto dir = e2e::TempDir("battle-giveup");
    // The strong level: the fighters could not win it.
    const e2e::Run run = Battle(dir, kStrong, "tap touBt\nwait 5\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Json fighting = Load(dir / "fighting.json");
    const Json end = Load(dir / "end.json");
    EXPECT_EQ(SentSince(fighting, end),
              (std::vector<std::string>{"giveup_iconp 1", "giveup_iconu 1", "giveupp 1", "giveupu 1",
                                        "level_failp 1", "level_failu 1", "fail_hbp 1", "fail_hbu 1"}));
    EXPECT_EQ(Count(end, "菜逼"), 0) << "a give-up is not a death";
    EXPECT_EQ(Count(end, "阵亡"), Count(fighting, "阵亡")) << "no death after the give-up";
    EXPECT_EQ(Saved(end)["FightLevel"], 1);
    ExpectTheEnvelopePaysAndEndsTheView(dir, run.dump, "level_fail_video");
    EXPECT_EQ(Count(run.dump, "打完咯"), 1);
}

TEST(BattleRun, TheHealthLockAtTheLevelsShareKeepsTheSquadAlive) {
    const auto dir = e2e::TempDir("battle-lock");
    // The same strong enemies with a lock at 90 %: the squad stops taking damage and cannot lose.
    const auto res = Resources(dir, "1,2,2,3,,,,,2|2|2,0.8|0.8|0.8,0.9,1|1");
    const e2e::Run run = e2e::RunScript(dir, Launch(dir) + "wait 60\n", "--resources '" + res.string() + "'");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Json end = run.dump;
    EXPECT_EQ(Count(end, "血量锁定"), 1) << "the lock fires once and its handler goes";
    EXPECT_TRUE(Has(e2e::Events(end), "level_win 1"));
    EXPECT_EQ(Saved(end)["FightLevel"], 2);
    EXPECT_TRUE(PageShown(end, "newHBPage"));
}
