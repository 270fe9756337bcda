#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "E2eSupport.h"

namespace {

using engine::Json;

using e2e::kNewPlayer;

Json Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

size_t Count(const std::vector<std::string>& list, const std::string& item) {
    return size_t(std::count(list.begin(), list.end(), item));
}
// The first argument of every call of `method`, in order.
std::vector<std::string> Calls(const Json& dump, const std::string& method) {
    std::vector<std::string> out;
    for (const Json& e : dump["host"])
        if (e.contains("call") && e["call"] == method) out.push_back(e["args"].empty() ? "" : e["args"][0]);
    return out;
}
std::string Text(const Json& dump, const std::string& name) {
    for (auto it = dump["texts"].begin(); it != dump["texts"].end(); ++it) {
        const std::string& path = it.key();
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
            return it.value();
    }
    return "(not shown)";
}
bool Shown(const Json& dump, const std::string& page) {
    const auto pages = dump["pages"].get<std::vector<std::string>>();
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}
// The first number in a text ("+23.93%", "¥1.78元").
double Number(const std::string& text) {
    const size_t at = text.find_first_of("0123456789");
    return at == std::string::npos ? -1 : std::strtod(text.c_str() + at, nullptr);
}
double TierSum(const Json& play) {
    double sum = 0;
    for (const Json& tier : play["redItemDatas"]) sum += tier["nowProgerss"].get<double>();
    return sum;
}
// The saved local tally's count of an event with a parameter.
int Tallied(const Json& dump, const std::string& id, const std::string& param) {
    for (const Json& e : dump["records"]["UmengSave.dat"]["umengKeyLabel"])
        if (e[0] == id)
            for (const Json& p : e[1])
                if (p[0] == param) return p[1].get<int>();
    return 0;
}
// Whether the saved player record remembers a gated send (its key starts with id + parameter).
bool Remembered(const Json& dump, const std::string& keyStart) {
    for (const Json& k : dump["records"]["PlayConfig.dat"]["maiDian"])
        if (k.get<std::string>().rfind(keyStart, 0) == 0) return true;
    return false;
}
const Json& Saved(const Json& dump) {
    return dump["records"]["Play.dat"];
}
const Json& Running(const Json& dump) {
    return dump["memory"]["Play.dat"];
}

struct Probe {
    explicit Probe(std::filesystem::path d) : dir(std::move(d)) {}
    std::filesystem::path dir;
    std::string script;
    int dumps = 0;
    // Appends commands and a dump after them; returns the dump's number.
    int Step(const std::string& commands) {
        script += commands + "\ndump " + File(dumps).string() + "\n";
        return dumps++;
    }
    std::filesystem::path File(int n) const { return dir / ("d" + std::to_string(n) + ".json"); }
    Json operator[](int n) const { return Load(File(n)); }
    e2e::Run Go() const { return e2e::RunScriptWith(XIAKE_PROBE_EXE, dir, script); }
};

// A won level's envelope with every answer the host can give to its open video.
TEST(RewardPopup, AWonLevelsEnvelopeWithEachAnswerToItsVideo) {
    struct Answer {
        const char* name;
        const char* before;  // host settings before the video is asked for
        const char* after;   // commands once it was asked for
        bool opens, booked;
    } answers[] = {
        {"complete-booked", "host rwAds complete", "wait 1.2", true, true},
        {"complete", "host rwAds never", "message AndroidHelper AdCompleteCallback\nframes 2", true, false},
        {"skip", "host rwAds skip", "wait 1.2", false, false},
        {"close", "host rwAds close", "wait 1.2", false, false},
        {"error", "host rwAds fail", "wait 1.2", false, false},
        {"none", "host rwAds never", "wait 1.2", false, false},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.name);
        Probe p(e2e::TempDir(std::string("reward-") + a.name));
        const int before = p.Step(kNewPlayer + a.before);
        const int shown = p.Step("wonlevel\nframes 2");
        const int answered = p.Step(std::string("tap newHBPage/adHbBt\n") + a.after);
        int collected = -1, credited = -1, closed = -1, late = -1;
        if (a.opens) {
            collected = p.Step("tap newHBPage/zhiBt1\nwait 0.2");
            credited = p.Step("wait 1.5");
        } else {
            closed = p.Step("wait 2\ntap newHBPage/closeBt\nwait 0.5");
            late = p.Step("message AndroidHelper AdCompleteCallback\nwait 2");
        }
        const e2e::Run run = p.Go();
        ASSERT_EQ(run.status, 0) << run.stderrText;

        // The closed envelope: the first "win" of the record, saved as such at once.
        Json d0 = p[before], d = p[shown];
        EXPECT_FALSE(Saved(d0)["getFirstRed"].get<bool>());
        EXPECT_TRUE(Saved(d)["getFirstRed"].get<bool>());
        EXPECT_EQ(Running(d)["FightLevel"], 2);
        EXPECT_TRUE(Shown(d, "newHBPage"));
        EXPECT_EQ(Text(d, "adhbTF"), "领取18000红包券") << "the first-envelope coefficient (2)";
        EXPECT_EQ(Count(e2e::Events(d), "level_hb_show 1"), 1u);

        // The video is asked for once; the envelope opens only on a completion.
        d = p[answered];
        EXPECT_EQ(Calls(d, "showRwAd"), (std::vector<std::string>{"level_up_video"}));
        EXPECT_EQ(Count(e2e::Events(d), "level_hb 1"), 1u);
        EXPECT_EQ(Count(e2e::Events(d), "level_hb_click 1"), 1u);
        EXPECT_EQ(Count(e2e::Events(d), "level_hb_get 1"), a.opens ? 1u : 0u);
        // Every send is tallied and every gated one remembered, both saved at once.
        EXPECT_EQ(Tallied(d, "level_hb_click", "1"), 1);
        EXPECT_EQ(Tallied(d, "level_hb_get", "1"), a.opens ? 1 : 0);
        EXPECT_TRUE(Remembered(d, "level_hb_click1"));
        EXPECT_EQ(Text(d, "biTF") != "(not shown)", a.opens);
        // Only the completion with booking counts the video (ad coefficient, money god).
        EXPECT_EQ(Running(d)["xiAdTime"], a.booked ? 1 : 0);
        EXPECT_EQ(Running(d)["moneyGodAdTimes"], a.booked ? 1 : 0);
        EXPECT_EQ(Saved(d)["moneyGodAdTimes"], a.booked ? 1 : 0) << "saved with the booking";

        const double coin0 = Saved(d0)["hbCoin"].get<double>(), tiers0 = TierSum(Saved(d0));
        if (a.opens) {
            const double cash = Number(Text(d, "biTF")), percent = Number(Text(d, "addHbTF"));
            EXPECT_GT(percent, 0);
            // Collected: the close callback ran (and saved); the credit waits 1.5 s.
            Json c = p[collected];
            EXPECT_NE(e2e::LogIndex(c, "probe: win closed"), -1);
            EXPECT_EQ(Saved(c)["FightLevel"], 2);
            EXPECT_DOUBLE_EQ(Saved(c)["hbCoin"].get<double>(), coin0);
            EXPECT_TRUE(Calls(c, "showIntAd").empty()) << "a single collect asks for no interstitial";
            Json f = p[credited];
            EXPECT_FALSE(Shown(f, "newHBPage"));
            EXPECT_NEAR(Saved(f)["hbCoin"].get<double>(), coin0 + cash, 0.006);
            EXPECT_NEAR(TierSum(Saved(f)), tiers0 + percent, 0.011);
            EXPECT_EQ(Saved(f)["redItemDatas"], Running(f)["redItemDatas"]);
        } else {
            // Closed after 3 s without a video: at level 2 the win pair (2#2) asks for no interstitial.
            Json c = p[closed];
            EXPECT_FALSE(Shown(c, "newHBPage"));
            EXPECT_NE(e2e::LogIndex(c, "probe: win closed"), -1);
            EXPECT_TRUE(Calls(c, "showIntAd").empty());
            EXPECT_EQ(e2e::LogIndex(c, "probe: win opened"), -1);
            // A completion that comes after the popup closed pays nothing.
            Json l = p[late];
            EXPECT_EQ(e2e::LogIndex(l, "probe: win opened"), -1);
            EXPECT_DOUBLE_EQ(Saved(l)["hbCoin"].get<double>(), coin0);
            EXPECT_DOUBLE_EQ(TierSum(Saved(l)), tiers0);
            EXPECT_EQ(Count(e2e::Events(l), "level_hb_get 1"), 0u);
        }
    }
}

// Closing won levels' envelopes unopened at levels 2 to 5 asks for "level_up" when the win pair (2#2) says
// so; a lost level pays the "lose" envelope after its own video and leaves the battle level.
TEST(RewardPopup, InterstitialsFollowTheWinPairAndALostLevelPaysTheLoseEnvelope) {
    Probe p(e2e::TempDir("reward-levels"));
    p.Step(kNewPlayer + "host rwAds complete");
    std::vector<int> levels;
    for (int l = 2; l <= 5; ++l)
        levels.push_back(p.Step("wonlevel\nwait 3.1\ntap newHBPage/closeBt\nwait 1.5"));
    const int lostShown = p.Step("lostlevel\nframes 2");
    const int lostOpened = p.Step("tap newHBPage/adHbBt\nwait 1.2");
    const int lostPaid = p.Step("tap newHBPage/zhiBt1\nwait 1.7");
    const e2e::Run run = p.Go();
    ASSERT_EQ(run.status, 0) << run.stderrText;

    const size_t want[] = {0, 1, 1, 2};  // due at levels 3 and 5
    for (size_t i = 0; i < levels.size(); ++i) {
        Json d = p[levels[i]];
        EXPECT_EQ(Running(d)["FightLevel"], int(i) + 2);
        EXPECT_EQ(Calls(d, "showIntAd").size(), want[i]) << "level " << i + 2;
        EXPECT_FALSE(Shown(d, "newHBPage")) << "hidden once the interstitial answered";
        EXPECT_EQ(Saved(d)["FightLevel"], int(i) + 2) << "the close callback saved";
    }
    for (const std::string& id : Calls(p[levels.back()], "showIntAd")) EXPECT_EQ(id, "level_up");

    Json d = p[lostShown];
    EXPECT_EQ(Running(d)["FightLevel"], 5);
    EXPECT_EQ(Count(e2e::Events(d), "fail_hbp 5"), 1u);
    EXPECT_EQ(Count(e2e::Events(d), "fail_hbu 5"), 1u);
    d = p[lostOpened];
    EXPECT_EQ(Calls(d, "showRwAd").back(), "level_fail_video");
    EXPECT_EQ(Count(e2e::Events(d), "fail_hb_clickp 5"), 1u);
    EXPECT_EQ(Count(e2e::Events(d), "fail_hb_clicku 5"), 1u);
    EXPECT_EQ(Count(e2e::Events(d), "fail_hb_get 5"), 1u);
    const double percent = Number(Text(d, "addHbTF"));
    const double tiers = TierSum(Saved(d));
    d = p[lostPaid];
    EXPECT_NE(e2e::LogIndex(d, "probe: lose closed"), -1);
    EXPECT_NEAR(TierSum(Saved(d)), tiers + percent, 0.011);
    EXPECT_EQ(Saved(d)["FightLevel"], 5);
    EXPECT_FALSE(Shown(d, "newHBPage"));
}

// The daily dividend task's video completes after a battle was given up, while the battle's "lose" envelope
// is open: the task's envelope waits behind it. Closing the battle's envelope ends the battle (the fight
// button answers again), then the task's envelope shows, pays and claims the task.
TEST(RewardPopup, AnEnvelopeAskedForOverABattlesEnvelopeWaitsAndTheBattleStillEnds) {
    const auto dir = e2e::TempDir("popup-queue");
    std::filesystem::create_directories(dir / "res");
    // No board pickups: the recruits fill the cells the script merges.
    std::ofstream(dir / "res" / "配置表_RedConfig_Sheet.csv")
        << "Type,Coefficient,LevelDif,RedUp,RedAd,RedMax,PeoMax\n2,2,,0|100,3|9,0,0\n3,1,,,,0,0\n"
           "4,0.4,,,,0,0\n5,,2|3,,,0,0\n";
    Probe p(dir);
    // Signed in (the sign-in task is claimable), the squad of level 1 filled and sent into the battle.
    const int fighting = p.Step(kNewPlayer +
                                "tap signBt\nwait 1\ntap SignPanel/getBt\nwait 1.5\ntap newHBPage/zhiBt1\n"
                                "wait 2\ntap SignPanel/closeBt\nwait 0.5\n"
                                "tap buy1\ntap buy1\ndrag box1 box3\nwait 2\ntap fightBt\nwait 4");
    // The task's video takes 3 s; meanwhile the page is closed and the battle given up.
    const int queued = p.Step(
        "host adSeconds 3\ntap dayTaskBt\nwait 1\ntap dayFHPage/bg/dayItem3/getBt\n"
        "tap dayFHPage/bg/btn_Cancel\nwait 0.5\ntap touBt\nwait 3");
    const int task = p.Step("wait 1\ntap newHBPage/closeBt\nwait 0.5");
    p.Step("tap newHBPage/zhiBt1\nwait 2\ntap fightBt\nwait 0.2");
    const e2e::Run run = e2e::RunScript(dir, p.script, "--resources '" + (dir / "res").string() + "'");
    ASSERT_EQ(run.status, 0) << run.stderrText;

    EXPECT_EQ(Text(p[fighting], "fTopBox/touBt/Text"), "放弃") << "the battle runs";
    const Json q = p[queued];
    EXPECT_EQ(Count(Calls(q, "showRwAd"), "daily_rw_video"), 1u);
    EXPECT_GE(e2e::LogIndex(q, "红包弹窗排队: day"), 0) << "the video has completed";
    EXPECT_EQ(Text(q, "newHBPage/one/hb/zhiHbBt/Text"), "放弃") << "the battle's closed envelope stays";
    EXPECT_EQ(Count(e2e::Events(q), "giveupp 1"), 1u);

    const Json t = p[task];
    EXPECT_EQ(Text(t, "newHBPage/two/moveRoot/biNum"), "5") << "the task's envelope, after the battle's";
    EXPECT_TRUE(Saved(t)["nowPlaters"].empty());

    EXPECT_FALSE(Shown(run.dump, "newHBPage"));
    EXPECT_EQ(run.dump["records"]["PlayConfig.dat"]["dayDic"].get<std::vector<bool>>(),
              (std::vector<bool>{false, false, true, false, false}))
        << "the task is claimed";
    EXPECT_EQ(run.dump["toasts"].back(), "本场战役需要2名兵种参战")
        << "the fight button answers: the battle view has ended";
}

}  // namespace
