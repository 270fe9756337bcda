#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using V = std::vector<int>;
using engine::Json;

// Fighter levels of the Car board in a play record (0 empty).
V Levels(const Json& play) {
    V out;
    const Json& cells = play["solDic"]["1"]["boxItem"];
    for (int i = 1; i <= 12; ++i) {
        const Json& c = cells["box" + std::to_string(i)];
        out.push_back(c["state"].get<int>() == 3 ? c["arnm"]["Level"].get<int>() : 0);
    }
    return out;
}
V Board(V first) {
    first.resize(12, 0);
    return first;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
size_t Calls(const Json& dump, const std::string& method) {
    size_t n = 0;
    for (const Json& e : dump["host"])
        if (e.contains("call") && e["call"] == method) ++n;
    return n;
}
std::string Text(const Json& dump, const std::string& path) {
    const Json& t = dump["texts"];
    return t.contains(path) ? t[path].get<std::string>() : std::string("(not shown)");
}
const std::string kTop = "UIRoot/mainPage/mainGame/topBox/";

Json Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

// A --resources folder `dir`/res where no red-envelope or gift boxes appear after merges: the cells that
// the recruits fill stay predictable.
void NoPickups(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "res");
    std::ofstream(dir / "res" / "配置表_RedConfig_Sheet.csv")
        << "Type,Coefficient,LevelDif,RedUp,RedAd,RedMax,PeoMax\n2,2,,0|100,3|9,0,0\n3,1,,,,0,0\n"
           "4,0.4,,,,0,0\n5,,2|3,,,0,0\n";
}

// A new player plays the board from the main screen on: the guided merge with its first envelope,
// recruits, a move, a swap, a merge, a recycle, the kind tabs and auto-merge; after each step the saved and
// the running play record, the analytics and the top bar are checked.
TEST(BoardRun, ANewPlayerRecruitsMergesMovesSwapsRecyclesSwitchesTabsAndAutoMerges) {
    const auto dir = e2e::TempDir("board");
    NoPickups(dir);
    auto d = [&](int n) { return (dir / ("d" + std::to_string(n) + ".json")).string(); };
    std::string script;
    int dumps = 0;
    auto step = [&](const std::string& commands) { script += commands + "\ndump " + d(dumps++) + "\n"; };
    step("wait 2");
    step("drag box1 box2\nwait 1");
    step("tap newHBPage/adHbBt\ntap newHBPage/zhiBt1\nwait 2");
    step("tap buy1");
    step("drag box1 box5");
    step("tap buy1");
    step("drag box1 box2");
    step("drag box2 box5");
    step("drag box5 buy1");
    step("tap dialogPage/btn_OK");
    step("tap top2");
    step("wait 2\ntap buy1\ntap buy1\ntap autoHeBt\nwait 2.1");
    auto run = e2e::RunScript(dir, script, "--resources '" + (dir / "res").string() + "'");
    ASSERT_EQ(run.status, 0) << run.stderrText;

    // The main screen after the start page: the day change saved the play record.
    Json s = Load(d(0));
    ASSERT_TRUE(s.is_object());
    EXPECT_EQ(s["pages"][0], "mainPage");
    EXPECT_EQ(Calls(s, "ToNiMingDeng"), 1u);
    EXPECT_EQ(Calls(s, "wxTixianHistory"), 1u);
    EXPECT_GE(Calls(s, "startAwake"), 1u);
    EXPECT_EQ(Levels(s["records"]["Play.dat"]), Board({1, 1}));
    EXPECT_EQ(Text(s, kTop + "level"), "第1关");
    EXPECT_EQ(Text(s, kTop + "levelTF"), "Lv.1");
    EXPECT_EQ(Text(s, kTop + "hbBiTF"), "0.00%");
    EXPECT_TRUE(Has(e2e::Events(s), "armoured_level 车1"));
    const int stock = s["memory"]["Play.dat"]["solDic"]["1"]["curHas"].get<int>();

    // The guided first merge, saved with the guide flag; the fighter joins the squad; half a second later
    // the first envelope shows closed.
    s = Load(d(1));
    EXPECT_EQ(Levels(s["memory"]["Play.dat"]), Board({0, 2}));
    EXPECT_EQ(Levels(s["records"]["Play.dat"]), Board({0, 2}));
    EXPECT_EQ(s["records"]["PlayConfig.dat"]["guiBList"][0], true);
    EXPECT_EQ(s["records"]["Play.dat"]["nowPlaters"].size(), 1u);
    EXPECT_EQ(Text(s, kTop + "levelTF"), "Lv.2");
    EXPECT_EQ(Text(s, "UIRoot/mainPage/mainGame/fightBt/numTF"), "1/2");
    EXPECT_TRUE(Has(e2e::Events(s), "FirstEnterGuide 101"));
    EXPECT_TRUE(Has(s["pages"].get<std::vector<std::string>>(), "newHBPage")) << "the first-merge envelope";
    EXPECT_TRUE(Has(e2e::Events(s), "level_hb_show 0"));

    // Opened and collected: 66.66 yuan and 66.66 percent (with the merge's own coins) 1.5 s later.
    s = Load(d(2));
    EXPECT_FALSE(Has(s["pages"].get<std::vector<std::string>>(), "newHBPage"));
    EXPECT_FLOAT_EQ(s["records"]["Play.dat"]["hbCoin"].get<float>(), 66.66f);
    const float tier1 = s["records"]["Play.dat"]["redItemDatas"]["1"]["nowProgerss"].get<float>();
    EXPECT_GE(tier1, 66.66f + 1);
    EXPECT_LE(tier1, 66.66f + 2);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.2f%%", tier1);
    EXPECT_EQ(Text(s, kTop + "hbBiTF"), shown);

    // A recruit fills the first empty cell and is saved at once.
    s = Load(d(3));
    EXPECT_EQ(Levels(s["memory"]["Play.dat"]), Board({1, 2}));
    EXPECT_EQ(Levels(s["records"]["Play.dat"]), Board({1, 2}));
    EXPECT_EQ(s["records"]["Play.dat"]["solDic"]["1"]["curHas"], stock - 1);
    EXPECT_EQ(Text(s, "UIRoot/mainPage/mainGame/buys/buy1/normal/hasTF").substr(0, 3),
              std::to_string(stock - 1) + "/");

    // A move stays in memory; the next recruit saves it with itself.
    s = Load(d(4));
    EXPECT_EQ(Levels(s["memory"]["Play.dat"]), Board({0, 2, 0, 0, 1}));
    EXPECT_EQ(Levels(s["records"]["Play.dat"]), Board({1, 2}));
    s = Load(d(5));
    EXPECT_EQ(Levels(s["memory"]["Play.dat"]), Board({1, 2, 0, 0, 1}));
    EXPECT_EQ(Levels(s["records"]["Play.dat"]), Board({1, 2, 0, 0, 1}));

    // A swap is not saved by itself either.
    s = Load(d(6));
    EXPECT_EQ(Levels(s["memory"]["Play.dat"]), Board({2, 1, 0, 0, 1}));
    EXPECT_EQ(Levels(s["records"]["Play.dat"]), Board({1, 2, 0, 0, 1}));

    // A merge saves everything; the squad is complete now.
    s = Load(d(7));
    EXPECT_EQ(Levels(s["memory"]["Play.dat"]), Board({2, 0, 0, 0, 2}));
    EXPECT_EQ(Levels(s["records"]["Play.dat"]), Board({2, 0, 0, 0, 2}));
    EXPECT_EQ(s["records"]["Play.dat"]["nowPlaters"].size(), 2u);
    EXPECT_EQ(Text(s, "UIRoot/mainPage/mainGame/fightBt/numTF"), "(not shown)");

    // Recycling waits for the confirm dialog, then removes the fighter without refund and saves.
    s = Load(d(8));
    EXPECT_EQ(s["pages"].back(), "dialogPage");
    EXPECT_EQ(Levels(s["memory"]["Play.dat"]), Board({2, 0, 0, 0, 2}));
    s = Load(d(9));
    EXPECT_EQ(Levels(s["memory"]["Play.dat"]), Board({2}));
    EXPECT_EQ(Levels(s["records"]["Play.dat"]), Board({2}));
    EXPECT_EQ(s["records"]["Play.dat"]["solDic"]["1"]["curHas"], stock - 2);
    EXPECT_FALSE(Has(s["pages"].get<std::vector<std::string>>(), "dialogPage"));

    // A locked kind's tab is refused with its tip.
    s = Load(d(10));
    EXPECT_EQ(s["toasts"].back(), "剑修达到6级后解锁");
    EXPECT_EQ(Text(s, "UIRoot/tiBox/tipTF"), "剑修达到6级后解锁");
    EXPECT_EQ(s["memory"]["Play.dat"]["solDic"]["2"]["isLock"], true);

    // The free auto-merge merges one pair a second: first cells 2 and 3, then 1 and 2.
    s = Load(d(11));
    EXPECT_EQ(Levels(s["memory"]["Play.dat"]), Board({3}));
    EXPECT_EQ(Levels(s["records"]["Play.dat"]), Board({3}));
    EXPECT_EQ(s["records"]["Play.dat"]["isFirstAuto"], true);
    EXPECT_TRUE(Has(e2e::Events(s), "auto_iconp 1"));
    EXPECT_TRUE(Has(e2e::Events(s), "auto_iconu 1"));
    EXPECT_EQ(Text(s, "UIRoot/mainPage/mainGame/autoHeBt/autoBox/autoTF"), "01:58");
    EXPECT_EQ(Text(s, kTop + "levelTF"), "Lv.3");
    EXPECT_EQ(Calls(s, "showRwAd"), 0u) << "the first use needs no video";
}

// Two merges onto one card within its merge clip pay twice: the first clip is cut short by the second merge
// and pays what it owes then. Every merge pays 0.5 % here, the "new" envelope 66.66 %.
TEST(BoardRun, TwoQuickMergesOntoOneCardPayTwice) {
    const auto dir = e2e::TempDir("board-quick");
    NoPickups(dir);
    {
        // The shipped fill sheet with every merge reward (min_b, max_b) at 0.5.
        std::ifstream in(std::filesystem::path(XIAKE_E2E_DIR) /
                         "../../assets/Resources/配置表_HbFillConfig_Sheet.csv");
        std::ofstream out(dir / "res" / "配置表_HbFillConfig_Sheet.csv");
        std::string line;
        for (bool header = true; std::getline(in, line); header = false) {
            std::vector<std::string> cells;
            std::stringstream row(line);
            for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
            if (!header && cells.size() > 7) cells[6] = cells[7] = "0.5";
            for (size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << cells[i];
            out << "\n";
        }
    }
    auto run = e2e::RunScript(dir,
                              e2e::kNewPlayer + "dump " + (dir / "before.json").string() +
                                  "\ntap buy1\ntap buy1\ndrag box1 box3\ndrag box2 box3\nwait 2.5\n",
                              "--resources '" + (dir / "res").string() + "'");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Json before = Load(dir / "before.json");
    EXPECT_EQ(Levels(before["records"]["Play.dat"]), Board({0, 2}));
    EXPECT_NEAR(before["records"]["Play.dat"]["redItemDatas"]["1"]["nowProgerss"].get<float>(), 66.66f + 0.5f,
                1e-3)
        << "the guided merge";
    EXPECT_EQ(Levels(run.dump["records"]["Play.dat"]), Board({0, 0, 3}));
    EXPECT_NEAR(run.dump["records"]["Play.dat"]["redItemDatas"]["1"]["nowProgerss"].get<float>(),
                66.66f + 0.5f * 3, 1e-3);
}

}  // namespace
