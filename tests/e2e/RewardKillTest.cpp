// A claim and its reward killed at any write: the runner is killed just before its 1st, 2nd, 3rd ...
// replacement of a record while the player collects an envelope, until a run gets through. The reward
// fly-in credits 1.5 s after the collect; what it owes is in the play record from the collect's frame, so
// after every restart (which pays what is owed when the main screen shows) a claim shown taken has its
// reward paid exactly once, and a claim not taken has paid nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AccountRunSupport.h"
#include "E2eSupport.h"
#include "FeatureRuns.h"

namespace {

using engine::Json;

double TierSum(const Json& play) {
    double sum = 0;
    for (const auto& [id, tier] : play["redItemDatas"].items()) sum += tier["nowProgerss"].get<double>();
    return sum;
}

struct Money {
    double tiers = 0, cash = 0;
};
Money MoneyOf(const Json& play) {
    return {TierSum(play), play["hbCoin"].get<double>()};
}

// The file the kill stopped the runner before, as the shim names it ("" when it says nothing).
std::string KilledBefore(const std::string& stderrText) {
    const std::string tag = "kill_at_rename: before ";
    const size_t at = stderrText.find(tag);
    if (at == std::string::npos) return "";
    const size_t end = stderrText.find('\n', at);
    return std::filesystem::path(stderrText.substr(at + tag.size(), end - at - tag.size())).filename();
}

struct KillRun {
    std::string time;                            // --server-time of the collecting run
    std::string script;                          // collects one envelope
    std::function<bool(const Json& dump)> took;  // the claim is marked in what a restart loads
    std::string also;                            // a file whose writes count too (XIAKE_KILL_ALSO)
};

// Kills `run` before each write in turn, on a copy of the save in `fresh`, and checks every restart. `lost`
// gets the files killed before where the claim was marked without its reward (the gap between two files).
void KillAtEveryWrite(const std::filesystem::path& dir, const std::filesystem::path& fresh,
                      const KillRun& run, std::vector<std::string>& lost) {
    auto reset = [&] {
        std::filesystem::remove_all(dir / "save");
        std::filesystem::copy(fresh, dir / "save", std::filesystem::copy_options::recursive);
    };
    const std::string at = "--server-time '" + run.time + "'";
    reset();
    const e2e::Run whole = e2e::RunScript(dir, run.script, at);
    EXPECT_EQ(whole.status, 0) << whole.stderrText;
    EXPECT_TRUE(run.took(whole.dump));
    reset();
    const e2e::Run before = e2e::RunScript(dir, "frames 1\n", at);
    const Money m0 = MoneyOf(before.dump["records"]["Play.dat"]);
    const Money m1 = MoneyOf(whole.dump["records"]["Play.dat"]);
    EXPECT_GT(m1.tiers + m1.cash, m0.tiers + m0.cash + 0.01) << "the collect pays something";
    EXPECT_TRUE(whole.dump["records"]["Play.dat"]["owedCredits"].empty());

    int killed = 0, paidAtRestart = 0;
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE("killed before record write " + std::to_string(n));
        reset();
        const std::string env = std::string("LD_PRELOAD='") + XIAKE_KILL_SHIM +
                                "' XIAKE_KILL_AT_RENAME=" + std::to_string(n) +
                                (run.also.empty() ? "" : " XIAKE_KILL_ALSO=" + run.also) +
                                " ASAN_OPTIONS=verify_asan_link_order=0";
        const e2e::Run killedRun = e2e::RunScript(dir, run.script, at, env);
        if (killedRun.status == 0) break;
        EXPECT_TRUE(killedRun.status == -1 || killedRun.status == 128 + 9) << killedRun.stderrText;
        ++killed;
        // The main screen shows about 1 s into a launch.
        const e2e::Run restart = e2e::RunScript(dir, "wait 2\n", at);
        ASSERT_EQ(restart.status, 0) << restart.stderrText;
        const Json& play = restart.dump["records"]["Play.dat"];
        const Money m = MoneyOf(play);
        EXPECT_TRUE(play["owedCredits"].empty()) << "whatever was owed is paid at the first showing";
        paidAtRestart += e2e::LogIndex(restart.dump, "补发上次未到账的奖励") != -1;
        if (run.took(restart.dump)) {
            const bool paid = std::abs(m.tiers - m1.tiers) < 0.005 && std::abs(m.cash - m1.cash) < 0.005;
            const bool unpaid = std::abs(m.tiers - m0.tiers) < 0.005 && std::abs(m.cash - m0.cash) < 0.005;
            EXPECT_TRUE(paid || unpaid)
                << "paid once or not at all: tiers " << m.tiers << ", cash " << m.cash;
            if (!paid) lost.push_back(KilledBefore(killedRun.stderrText));
        } else {
            EXPECT_NEAR(m.tiers, m0.tiers, 0.005) << "nothing taken, nothing paid";
            EXPECT_NEAR(m.cash, m0.cash, 0.005);
        }
        // Nothing is paid a second time by a later launch.
        const e2e::Run again = e2e::RunScript(dir, "wait 2\n", at);
        ASSERT_EQ(again.status, 0) << again.stderrText;
        const Money m2 = MoneyOf(again.dump["records"]["Play.dat"]);
        EXPECT_EQ(m2.tiers, m.tiers);
        EXPECT_EQ(m2.cash, m.cash);
    }
    EXPECT_GE(killed, 3);
    EXPECT_GE(paidAtRestart, 1) << "a kill between the collect and its credit";
}

// The day signed is in the player record, written before the play record at the same frame end: a kill
// between the two files of the collect's frame keeps the day signed and loses what the fly-in owed. That
// one point is the only loss, and nothing is ever paid twice.
TEST(RewardKill, ASignInKilledAtAnyWriteKeepsItsRewardExceptBetweenItsTwoFiles) {
    const auto dir = e2e::TempDir("signkill");
    e2e::PastGuide(dir, "2024-05-31 09:00:00");
    const auto fresh = dir / "fresh";
    std::filesystem::copy(dir / "save", fresh, std::filesystem::copy_options::recursive);
    // An hour past the day change's 24 hours: a launch that takes a moment longer to get the time must not
    // fall on the other side of it (the day change resets the ad coefficient that sizes the prize).
    const KillRun run{"2024-06-01 10:00:00",
                      "wait 2\ntap signBt\nwait 1\ntap getBt\nwait 1.5\ntap newHBPage/zhiBt1\nwait 2\n",
                      [](const Json& dump) { return !dump["records"]["PlayConfig.dat"]["signList"].empty(); },
                      ""};
    std::vector<std::string> lost;
    KillAtEveryWrite(dir, fresh, run, lost);
    EXPECT_LE(lost.size(), 1u);
    for (const std::string& file : lost) EXPECT_EQ(file, "Play.dat");
}

// The main screen's online reward lowers its count in the play record, the record that also holds what is
// owed: at no write is it taken without its reward.
TEST(RewardKill, AnOnlineRewardKilledAtAnyWriteIsNeverTakenWithoutItsReward) {
    const auto dir = e2e::TempDir("onlinekill");
    e2e::PastGuide(dir, "2024-05-03 10:00:00");
    ASSERT_TRUE(account_e2e::EditRecord(dir / "save", "Play.dat", [](Json& p) {
        p["onLineTime"] = 1;
        p["onLineAllTimes"] = 1;
    }));
    const auto fresh = dir / "fresh";
    std::filesystem::copy(dir / "save", fresh, std::filesystem::copy_options::recursive);
    const KillRun run{"2024-05-03 10:30:00", "wait 2\ntap onLineBt\nwait 1.5\ntap newHBPage/zhiBt1\nwait 2\n",
                      [](const Json& dump) { return dump["records"]["Play.dat"]["onLineTime"] == 0; }, ""};
    std::vector<std::string> lost;
    KillAtEveryWrite(dir, fresh, run, lost);
    EXPECT_EQ(lost, std::vector<std::string>{});
}

// A red box on the board is cleared, and saved, when its envelope shows (opened): its prize is owed from that
// frame, in the same record, so a kill before the collect keeps the box or pays the prize.
TEST(RewardKill, ARedBoxKilledAtAnyWriteIsNeverClearedWithoutItsPrize) {
    const auto dir = e2e::TempDir("redboxkill");
    e2e::PastGuide(dir, "2024-05-03 10:00:00");
    ASSERT_TRUE(account_e2e::EditRecord(dir / "save", "Play.dat", [](Json& p) {
        Json& cell = p["solDic"]["1"]["boxItem"]["box3"];
        cell["state"] = 1;
        cell["isAd"] = false;
    }));
    const auto fresh = dir / "fresh";
    std::filesystem::copy(dir / "save", fresh, std::filesystem::copy_options::recursive);
    const KillRun run{"2024-05-03 10:30:00", "wait 2\ntap box3/kt\nwait 0.5\ntap newHBPage/zhiBt1\nwait 2\n",
                      [](const Json& dump) {
                          return dump["records"]["Play.dat"]["solDic"]["1"]["boxItem"]["box3"]["state"] == 0;
                      },
                      ""};
    std::vector<std::string> lost;
    KillAtEveryWrite(dir, fresh, run, lost);
    EXPECT_EQ(lost, std::vector<std::string>{});
}

// The piggy bank's pot is a preference, written at the frame's end before the records: a kill may empty it
// without its reward (the records trail behind), never pay it twice.
TEST(RewardKill, APiggyBankKilledAtAnyWriteNeverPaysItsPotTwice) {
    const auto dir = e2e::TempDir("piggykill");
    e2e::PastGuide(dir, "2024-05-03 10:00:00");
    {
        Json prefs = account_e2e::Load(dir / "save" / "prefs.json");
        if (!prefs.is_object()) prefs = Json::object();
        prefs["LastDayPigMoney"] = 5.5;
        std::ofstream(dir / "save" / "prefs.json") << prefs.dump(2);
    }
    const auto fresh = dir / "fresh";
    std::filesystem::copy(dir / "save", fresh, std::filesystem::copy_options::recursive);
    const KillRun run{
        "2024-05-03 10:30:00",
        "wait 2\ntap cqzBt\nwait 0.5\ntap PigMoneyPopup/bg/btnGet\nwait 1\ntap newHBPage/zhiBt1\nwait 2\n",
        [](const Json& dump) { return dump["prefs"].value("LastDayPigMoney", 0.f) == 0; }, "prefs.json"};
    std::vector<std::string> lost;
    KillAtEveryWrite(dir, fresh, run, lost);
}

}  // namespace
