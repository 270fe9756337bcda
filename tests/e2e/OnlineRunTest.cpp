/*
 * Drives the game through scripted launches and checks two rewards for time spent online, the main
 * screen's and the sign-in page's. Each script writes dumps part-way, which are read back only
 * after the run has ended, so one launch yields both the state before a collect and the final
 * state in `r.dump`. The key `onLineTime` occurs in two records with different meanings: in
 * Play.dat it counts earned rewards not yet taken, in PlayConfig.dat it holds today's seconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "FeatureRuns.h"
#include "ImageCompare.h"

namespace {

using engine::Json;

// A new player past the first merge earns the main screen's online reward and takes it through the popup.
TEST(OnlineRun, TheMainScreensOnlineRewardIsSavedWhenEarnedAndPaysAfterItsVideo) {
    const auto dir = e2e::TempDir("online-main");
    e2e::PastGuide(dir, "2024-05-02 09:00:00");
    const std::string earned = (dir / "earned.json").string();
    const std::string popup = (dir / "popup.json").string();
    // lineTimes is 120 s; the counter starts when the main screen shows, about 1 s in.
    const e2e::Run r = e2e::Launch(dir,
                                   "wait 2\ntap onLineBt\nwait 0.2\n"
                                   "wait 121\ndump " +
                                       earned +
                                       "\n"
                                       "tap onLineBt\nwait 1.5\ndump " +
                                       popup + "\ntap newHBPage/zhiBt1\nwait 0.5\n",
                                   "2024-05-03 10:00:00");
    // Stops the test on a failed run, because the dump files parsed below exist only if the script
    // got as far as writing them.
    ASSERT_EQ(r.status, 0) << r.stderrText;
    const Json e = Json::parse(std::ifstream(earned), nullptr, false);
    // The dump comes about 123 s into the script, some 122 s on the counter: past 120 but far from
    // 240, so exactly one reward is due.
    EXPECT_EQ(e["records"]["Play.dat"]["onLineTime"], 1) << "saved as soon as it is earned";
    EXPECT_EQ(e["records"]["Play.dat"]["onLineAllTimes"], 1);
    EXPECT_EQ(e["toasts"][0], "当前无在线奖励可领取");

    // The button was tapped twice, but the early tap only raised the toast, so a single video is
    // asked for.
    EXPECT_EQ(e2e::CallsWith(r.dump, "showRwAd", "zx_jl_video"), 1u);
    const Json p = Json::parse(std::ifstream(popup), nullptr, false);
    EXPECT_GT(e2e::PopupPrize(p), 0) << "shown already opened, with the cash layout's preview";
    EXPECT_EQ(p["records"]["Play.dat"]["onLineTime"], 1) << "taken when the envelope closes";
    EXPECT_EQ(r.dump["records"]["Play.dat"]["onLineTime"], 0);
    const auto events = e2e::Events(r.dump);
    EXPECT_EQ(e2e::Count(events, "achieve_onlineu 1"), 1u);
    EXPECT_EQ(e2e::Count(events, "online_iconu 1"), 1u);
    EXPECT_EQ(e2e::Count(events, "online_get 1"), 1u);
}

// Seconds online today rise once a second while the game runs; the sign-in page's rows and bars show how
// far they have come, and the rows pay in turn.
TEST(OnlineRun, TheSignInPagesOnlineRowsAndBarsFollowTheSecondsOnlineAndPayInTurn) {
    const auto dir = e2e::TempDir("online-sign");
    e2e::PastGuide(dir, "2024-05-02 09:00:00");  // the day before: today's seconds start at 0
    const std::string open = (dir / "open.json").string();
    const std::string shot = (dir / "open.png").string();
    const std::string popup = (dir / "popup.json").string();
    const e2e::Run r = e2e::Launch(dir,
                                   "wait 450\ntap signBt\nwait 1\n"
                                   "dump " +
                                       open + "\nscreenshot " + shot +
                                       "\n"
                                       "tap zaiBt\nwait 0.2\ndump " +
                                       popup +
                                       "\nwait 3\ntap newHBPage/zhiBt\nwait 0.5\n"  // the plain collect
                                       "tap zaiBt\nwait 0.2\n",
                                   "2024-05-03 10:00:00");
    ASSERT_EQ(r.status, 0) << r.stderrText;
    const Json o = Json::parse(std::ifstream(open), nullptr, false);
    const float seconds = o["memory"]["PlayConfig.dat"]["onLineTime"].get<float>();
    // The script has waited 451 s by the dump and counting starts a little after launch, so the
    // range leaves room for startup and frame timing.
    EXPECT_GE(seconds, 449);
    EXPECT_LE(seconds, 452);
    const std::string rows = "SignPanel/bg/lineItem/lineItem";
    const char* minutes[] = {"5分钟", "10分钟", "20分钟", "30分钟", "60分钟"};
    const char* rewards[] = {"2", "3", "4", "5", "8"};
    // Row names count from 1 and the arrays from 0: lineItem3 is checked against index 2, "20分钟"
    // and "4".
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(e2e::Shown(o, rows + std::to_string(k) + "/timeTF"), minutes[k - 1]) << k;
        EXPECT_EQ(e2e::Shown(o, rows + std::to_string(k) + "/numTF"), rewards[k - 1]) << k;
    }
    // At about 450 s only the 5-minute mark (300 s) has been passed; the next is at 600 s.
    EXPECT_EQ(e2e::Count(e2e::Events(o), "arrive_request_online 300"), 1u);

    // The first bar (5 to 10 minutes) is half full, the second empty.
    engine::PixelImage img;
    std::string error;
    ASSERT_TRUE(engine::PixelImage::Load(shot, img, error)) << error;
    // Tells the bar's fill by colour alone: strong red and green with little blue.
    auto gold = [&](int x, int y) {
        const engine::Rgba c = img.At(x, y);
        return c.r > 200 && c.g > 160 && c.b < 120;
    };
    const int barY = 900;  // canvas y -260
    // The fill is (450 - 300) / 300 = 0.5, and 449 to 452 s moves it only between 0.497 and 0.507.
    // The probes at 160 and 176 straddle the middle with a gap that absorbs this drift.
    EXPECT_TRUE(gold(115, barY)) << "start of bar 1";
    EXPECT_TRUE(gold(160, barY)) << "just short of its middle";
    EXPECT_FALSE(gold(176, barY)) << "just past its middle";
    EXPECT_FALSE(gold(250, barY)) << "bar 2";

    // The second tap falls near 455 s, short of the 600 s that row 2 needs, so the claim count
    // stays at 1 and the toast is the last one.
    EXPECT_EQ(r.dump["records"]["PlayConfig.dat"]["getOL"], 1) << "the second claim is too early";
    EXPECT_EQ(r.dump["toasts"].back(), "未达到领取奖励时间");
    EXPECT_EQ(e2e::Shown(r.dump, rows + "1/get/Text"), "已领取");
    EXPECT_EQ(e2e::Shown(r.dump, rows + "1/timeTF"), "(not shown)");
    const Json p = Json::parse(std::ifstream(popup), nullptr, false);
    EXPECT_FLOAT_EQ(e2e::PopupPrize(p), 2) << "the row's reward";
    EXPECT_EQ(e2e::Shown(p, "newHBPage/two/adBt/adTF"), "领取6红包币") << "its video reward offered doubled";
}

}  // namespace
