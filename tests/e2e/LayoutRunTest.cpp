// Every page of the game as a player meets it, new (nothing earned yet), full (large figures, a full board,
// every red dot) and guided (the tutorial's steps, the battle's finger), through the runner's layout check
// (`layout FILE.json`): no text wider than its box or cut off, none that stands out too little from what
// lies under it or lies over another text, and no two touch targets over one another where both take
// touches. Each fault names the object; the failure lists every fault of every screen checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AccountRunSupport.h"
#include "E2eSupport.h"
#include "FeatureRuns.h"

namespace {
using engine::Json;

const std::string kTime = "--server-time \"2026-06-01 12:00:00\"";
const std::string kLaterTime = "--server-time \"2026-06-01 12:00:30\"";

// A script that checks the screen at named points, and the faults those checks found.
class Screens {
  public:
    explicit Screens(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // "layout DIR/NAME.json", remembered; with XIAKE_LAYOUT_SHOTS set, a screenshot DIR/NAME.png beside it
    // (to look at what was checked).
    std::string Check(const std::string& name) {
        names_.push_back(name);
        std::string line = "layout " + (dir_ / (name + ".json")).string() + "\n";
        if (std::getenv("XIAKE_LAYOUT_SHOTS"))
            line += "screenshot " + (dir_ / (name + ".png")).string() + "\n";
        return line;
    }
    // Opens a page with a tap, checks it once every delayed control has come, and closes it.
    std::string Page(const std::string& name, const std::string& open, const std::string& close) {
        return "tap " + open + "\nwait 3.2\n" + Check(name) + "tap " + close + "\nwait 0.6\n";
    }
    // "NAME: FAULT" for every fault of every check (a check that was not written is one).
    std::vector<std::string> Faults() const {
        std::vector<std::string> out;
        for (const std::string& n : names_) {
            const Json report = account_e2e::Load(dir_ / (n + ".json"));
            if (!report.is_object()) {
                out.push_back(n + ": no layout check was written");
                continue;
            }
            for (const Json& f : report["faults"]) out.push_back(n + ": " + f.get<std::string>());
        }
        return out;
    }
    Json Report(const std::string& name) const { return account_e2e::Load(dir_ / (name + ".json")); }

  private:
    std::filesystem::path dir_;
    std::vector<std::string> names_;
};

std::string Lines(const std::vector<std::string>& list) {
    std::string s;
    for (const std::string& l : list) s += "\n  " + l;
    return s;
}

bool Lists(const Json& report, const std::string& target) {
    for (const Json& t : report["targets"])
        if (t.get<std::string>().find(target) != std::string::npos) return true;
    return false;
}

// The red-envelope popup with every sign, closed and opened (the probe opens it as its callers do), and the
// fighter offers; each is taken or closed before the next.
std::string Popups(Screens& s, const std::string& tag, const std::string& prize) {
    std::string script;
    for (const char* sign : {"win", "lose", "new", "onLine"}) {
        const std::string n = tag + "-popup-" + sign;
        script += std::string("popup ") + sign + " " + prize + " " + prize + " closed single\nwait 3.2\n" +
                  s.Check(n + "-closed") + "tap newHBPage/adHbBt\nwait 2\n" + s.Check(n + "-opened") +
                  "tap newHBPage/zhiBt1\nwait 2\n";
    }
    for (const char* sign : {"air", "up", "sign", "ren", "turn", "xian", "day", "-"}) {
        const std::string n = tag + "-popup-" + (sign[0] == '-' ? "plain" : sign);
        script += std::string("popup ") + sign + " " + prize + " " + prize + " open double\nwait 3.2\n" +
                  s.Check(n) + "tap newHBPage/zhiBt\nwait 2\n";
    }
    script += "popup air " + prize + " 0 closed single\nwait 3.2\n" + s.Check(tag + "-popup-air-closed") +
              "tap newHBPage/closeBt\nwait 2\n";
    const char* const offers[][3] = {
        {"kj", "1 7", "1"}, {"refill", "2 12", "5"}, {"up", "1 3", "3"}, {"turn", "2 1", "20"}};
    for (const auto& o : offers)
        script += std::string("offer ") + o[0] + " " + o[1] + " " + o[2] + "\nwait 1\n" +
                  s.Check(tag + "-offer-" + o[0]) + "tap GetPeoPage/bg/btn_Cancel\nwait 1\n";
    script +=
        "upoffer 2 49\nwait 1\n" + s.Check(tag + "-offer-upgrade") + "tap UpPage/bg/btn_Cancel\nwait 1\n";
    return script;
}

// Every page the main screen opens, then the pages no button of this build opens.
std::string Pages(Screens& s, const std::string& tag) {
    std::string script = s.Check(tag + "-main");
    const char* const pages[][3] = {
        {"sign", "signBt", "SignPanel/closeBt"},
        {"turntable", "turnBt", "TurntablePage/backBtn"},
        {"tasks", "taskBt", "UITaskPanel/closeBtn"},
        {"newcomer", "newBt", "newPeoPage/btn_Cancel"},
        {"levelup", "upBt", "upTiPage/btn_Cancel"},
        {"moneygod", "yinBt", "UIMoneyGodPanel/closeBtn"},
        {"piggy", "cqzBt", "PigMoneyPopup/btnClose"},
        {"settings", "setBt", "setPage/btn_Cancel"},
        {"withdraw", "tiBt", "UIRedPanel/closeBtn"},
        {"coins", "coinTiBt", "tixianPanel/backBtn"},
        {"dividend", "linBt", "fhPage/btn_Cancel"},
        {"dividendtasks", "dayTaskBt", "dayFHPage/btn_Cancel"},
        {"limited", "limitBt", "LimitPage/bg/closeBt"},
        {"sharebonus", "bonusBt", "UIBonusPanel/closeBtn"},
    };
    for (const auto& p : pages) script += s.Page(tag + "-" + p[0], p[1], p[2]);
    script += "tap linBt\nwait 3.2\n" + s.Page(tag + "-explain", "fhPage/wanBt", "explainPage/btn_Cancel") +
              "tap fhPage/btn_Cancel\nwait 0.6\n";
    script +=
        "key back\nwait 1\n" + s.Check(tag + "-exit") + "tap dialogPage/bg/outBox/btn_Cancel1\nwait 0.6\n";
    const char* const shown[][2] = {{"OutPage", "outPage/bg/btn_Cancel"},
                                    {"StopPage", "stopPage/closeBt"},
                                    {"CashPanel", "CashPage/backBtn"}};
    for (const auto& p : shown)
        script += std::string("show ") + p[0] + "\nwait 3.2\n" + s.Check(tag + "-" + p[0]) + "tap " + p[1] +
                  "\nwait 0.6\n";
    return script;
}

// A save past the guided first merge, for the runs after it.
std::filesystem::path PastGuide(const std::string& tag) {
    const auto dir = e2e::TempDir(tag);
    const e2e::Run first = e2e::RunScript(dir, e2e::kNewPlayer, kTime);
    EXPECT_EQ(first.status, 0) << first.stderrText;
    return dir;
}

}  // namespace

TEST(LayoutRun, ANewPlayersGuidedStepsAndFirstPages) {
    const auto dir = e2e::TempDir("layout-guided");
    Screens s(dir);
    const std::string script =
        "frames 1\n" + s.Check("start") + "wait 2\n" + s.Check("guide-merge") + "drag box1 box2\nwait 1\n" +
        s.Check("new-closed") + "tap newHBPage/adHbBt\nwait 1\n" + s.Check("new-opened") +
        "tap newHBPage/zhiBt1\nwait 2\n" + s.Check("guide-withdraw-button") + "tap tiBt\nwait 1\n" +
        s.Check("guide-withdraw-page") + "tap UIRedPanel/closeBtn\nwait 1\n" + "tap coinTiBt\nwait 1\n" +
        s.Check("guide-coin-list") + "tap tixianPanel/backBtn\nwait 1\n" + s.Check("guide-after");
    const e2e::Run run = e2e::RunScriptWith(XIAKE_PROBE_EXE, dir, script, kTime);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(s.Faults().empty()) << Lines(s.Faults());
}

// The camp with a full squad, the launch, and the battle: the guide's finger at the speed-up button, which
// stays on the screen and takes its press, and shows the boost.
TEST(LayoutRun, TheCampWithAFullSquadAndABattleWithTheSpeedUpButton) {
    const auto dir = e2e::TempDir("layout-battle");
    // No board pickups: the recruits land on free cells.
    const std::string res =
        e2e::WriteSheet(dir / "res", "配置表_RedConfig_Sheet",
                        "Type,Coefficient,LevelDif,RedUp,RedAd,RedMax,PeoMax\n2,2,,0|100,3|"
                        "9,0,0\n3,1,,,,0,0\n4,0.4,,,,0,0\n5,,2|3,,,0,0\n");
    Screens s(dir);
    const std::string fast = (dir / "fast.json").string();
    const std::string script = e2e::kNewPlayer + "tap buy1\ntap buy1\ndrag box1 box3\nwait 3\n" +
                               s.Check("camp-full-squad") + "tap fightBt\nwait 1\n" + s.Check("launch") +
                               "wait 3\n" + s.Check("battle-guided") + "tap jiaBt\nframes 2\ndump " + fast +
                               "\n" + s.Check("battle-fast") + "wait 60\n" + s.Check("battle-end");
    const e2e::Run run = e2e::RunScript(dir, script, kTime + " " + res);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(s.Faults().empty()) << Lines(s.Faults());

    // The speed-up button is a touch target inside the screen during the battle, and its press shows; the
    // feature icons of the camp are neither drawn nor touched over the battlefield.
    const Json battle = s.Report("battle-guided");
    EXPECT_TRUE(Lists(battle, "mainGame/jiaBt"));
    for (const char* icon : {"bonusBt", "limitBox", "limitGet"}) {
        EXPECT_FALSE(Lists(battle, icon)) << icon;
        for (const Json& t : battle["texts"])
            EXPECT_EQ(t["path"].get<std::string>().find(icon), std::string::npos) << t["path"];
    }
    EXPECT_TRUE(Lists(s.Report("camp-full-squad"), "bonusBt")) << "they are there on the main screen";
    const Json f = account_e2e::Load(fast);
    EXPECT_EQ(f["memory"]["Play.dat"]["FightLevel"], 1);
    EXPECT_EQ(account_e2e::Text(f, "UIRoot/mainPage/mainGame/jiaBt/speedBadge/speedTF"), "×2");
    EXPECT_TRUE(account_e2e::Has(account_e2e::Events(f), "quicken_iconu 1"));
}

TEST(LayoutRun, EveryPageOfANewGame) {
    const auto dir = PastGuide("layout-new");
    // Five minutes online: the sign-in page's first online reward can be claimed. The first tier empty: the
    // envelopes' progress bars stay mostly empty.
    ASSERT_TRUE(
        account_e2e::EditRecord(dir / "save", "PlayConfig.dat", [](Json& p) { p["onLineTime"] = 400; }));
    ASSERT_TRUE(account_e2e::EditRecord(dir / "save", "Play.dat",
                                        [](Json& p) { p["redItemDatas"]["1"]["nowProgerss"] = 0; }));
    Screens s(dir);
    // The online reward's envelope over the sign-in page, once its plain collect has come.
    const std::string online = "tap signBt\nwait 1.6\ntap SignPanel/zaiBt\nwait 3.2\n" +
                               s.Check("new-sign-online") +
                               "tap newHBPage/zhiBt\nwait 2\ntap SignPanel/closeBt\nwait 0.6\n";
    const std::string script = "wait 2.5\n" + Pages(s, "new") + online + Popups(s, "new", "8.57");
    const e2e::Run run = e2e::RunScriptWith(XIAKE_PROBE_EXE, dir, script, kLaterTime);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(s.Faults().empty()) << Lines(s.Faults());
}

// Large figures everywhere, a board full of fighters, every kind's tab open (the thunder kind chosen), every
// badge and red dot, the speed-up button pressed past its long boost (its dialog).
TEST(LayoutRun, EveryPageOfAFullGame) {
    const auto dir = PastGuide("layout-full");
    ASSERT_TRUE(account_e2e::EditRecord(dir / "save", "Play.dat", [](Json& p) {
        p["FightLevel"] = 120;
        p["Level"] = 99;
        p["levPro"] = 0.99;
        p["hbCoin"] = 99999.99;
        p["bonusMoney"] = 99999.99;
        p["onLineTime"] = 9;
        p["upTime"] = 9;
        for (auto& [id, tier] : p["redItemDatas"].items()) tier["nowProgerss"] = 99.99;
        for (const char* kind : {"2", "3"}) p["solDic"][kind]["isLock"] = false;  // every kind's tab
    }));
    ASSERT_TRUE(account_e2e::EditRecord(dir / "save", "PlayConfig.dat", [](Json& p) {
        p["Hb"] = 99999999.0;
        p["lev"] = 99;
        p["signDay"] = 7;
        p["signList"] = Json::array({1, 2, 3, 4, 5, 6});
        p["getOL"] = 4;
    }));
    Screens s(dir);
    std::string fill;
    for (int i = 0; i < 11; ++i) fill += "tap buy1\n";
    std::string presses;
    for (int i = 0; i < 12; ++i) presses += "tap jiaBt\n";
    // The board full, the last recruit's toast ("你的侠客已满...") gone.
    const std::string script = "wait 2.5\n" + fill + "wait 2\n" + Pages(s, "full") +
                               Popups(s, "full", "9999.99") + "tap top2\nwait 1\n" +
                               s.Check("full-thunder-tab") + "tap top1\nwait 1\n" + presses + "wait 0.5\n" +
                               s.Check("full-speedup-dialog") + "tap dialogPage/bg/knowBt\nwait 0.6\n";
    const e2e::Run run = e2e::RunScriptWith(XIAKE_PROBE_EXE, dir, script, kLaterTime);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(s.Faults().empty()) << Lines(s.Faults());
}
