/*
 * Runs short scripts through the game and checks how they are carried out: frame and time counts,
 * start-up order, refused lines, message texts and early stopping. A script that runs through ends
 * with status 0 and a final dump to inspect; a refused line ends with status 2 and its number on
 * stderr.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "E2eSupport.h"

TEST(StartupRun, TwoSecondsOfFramesThenDumpShowsStartupOrder) {
    auto dir = e2e::TempDir("startup");
    auto run =
        e2e::RunScript(dir, "# two seconds of game time\nwait 2\ndump " + (dir / "mid.json").string() + "\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_TRUE(run.dump.is_object());
    // Two seconds at 60 frames a second; the script's comment line takes no game time.
    EXPECT_EQ(run.dump["frame"], 120);
    EXPECT_NEAR(run.dump["time"].get<double>(), 2.0, 1e-6);
    const char* order[] = {"StaticData::InitInfo", "SaveData::InitInfo", "AtlasManager::Init",
                           "AdControl::GetAdInfo", "GameCtrl plays homeBgm"};
    // LogIndex gives -1 for a step that is not in the log, so starting at -1 makes even a missing
    // first step fail the strict comparison.
    int last = -1;
    for (const char* step : order) {
        int at = e2e::LogIndex(run.dump, step);
        EXPECT_GT(at, last) << step << " out of order or missing";
        last = at;
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "mid.json"));
}

TEST(StartupRun, BadScriptLineStopsWithLineNumberAndStatus2) {
    auto dir = e2e::TempDir("badline");
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 1\nfly away\n", "line 2: unknown command fly"},
        {"frames x\n", "line 1: frames needs a whole number"},
        {"\n\nwait\n", "line 3: wait takes 1 argument(s), got 0"},
        {"timescale 0\nwait 1\n", "line 2: wait cannot pass game time at time scale 0"},
        // Finite as a double, infinite as a float: a frame would never end its fixed steps.
        {"timescale 1e39\nwait 1\n", "line 1: timescale needs a number from 0 to 100"},
        {"frames 2\nmessage AndroidHelpr AdCompleteCallback\n",
         "line 2: no active object named AndroidHelpr"},
    };
    for (const auto& c : cases) {
        auto run = e2e::RunScript(dir, c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << run.stderrText;
    }
}

// A host text may carry double quotes (JSON); what the receivers then make of a text is theirs.
TEST(StartupRun, MessageTextsCarryQuotesAndReachTheReceiverAsWritten) {
    auto dir = e2e::TempDir("msgquote");
    // Single quotes keep inner double quotes, double quotes take a backslash escape and keep #
    // from opening a comment, and # inside the unquoted 2#2#2#junk is plain text.
    auto run = e2e::RunScript(dir,
                              "wait 1\n"
                              "message WeChat_AndroidHelps OnFaildCallPlayInfo '{\"a\":\"x y\"}'\n"
                              "message AndroidHelper ShowTipForAD \"say \\\"hi\\\" # not a comment\"\n"
                              "message AndroidHelper CallBackWinMessage 2#2#2#junk\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    std::vector<std::string> texts;
    for (const auto& e : run.dump["host"])
        if (e.contains("message") && e.contains("text") && e["object"] != "GameClock")
            texts.push_back(e["text"]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "{\"a\":\"x y\"}"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "say \"hi\" # not a comment"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2#2#2#junk"), texts.end());
}

TEST(StartupRun, QuitStopsTheScriptAndSeedIsAccepted) {
    auto dir = e2e::TempDir("quit");
    auto run = e2e::RunScript(dir, "frames 3\nquit\nframes 100\n", "--seed 7");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // The final dump is still written after quit: 3 frames, where running on would give 103.
    EXPECT_EQ(run.dump["frame"], 3);
}
