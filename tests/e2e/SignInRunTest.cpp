#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "FeatureRuns.h"

namespace {

using engine::Json;

// Eight launches on days spread over two weeks: each opens the sign-in page, signs after the video and
// collects the envelope. The seventh signing fills the cycle; the eighth, on a later day, is day 1 of a new
// one. Every fill row pays 20 to 30 percent here, whatever the tiers' progress.
TEST(SignInRun, SignsDayByDayOverEightDaysOfTheGameClockAndTheEighthRestartsTheWeek) {
    const auto dir = e2e::TempDir("signin");
    std::string rows = "id,linesId,levels,progressAlue,min_a,max_a,min_b,max_b,min_c,max_c,min_d,max_d\n";
    for (int tier = 1; tier <= 12; ++tier)
        rows += std::to_string(tier) + "," + std::to_string(tier) + ",1,0,20,30,1,2,10,15,0,0\n";
    const std::string res = e2e::WriteSheet(dir / "res", "配置表_HbFillConfig_Sheet", rows);
    e2e::PastGuide(dir, "2024-05-31 09:00:00", res);
    const std::string popup = (dir / "popup.json").string();
    const char* days[] = {"2024-06-01", "2024-06-02", "2024-06-04", "2024-06-05",
                          "2024-06-08", "2024-06-11", "2024-06-13", "2024-06-15"};
    const float redXi[] = {1, 1.2f, 1.5f, 1.8f, 2, 2.5f, 3, 1};
    const std::string before = (dir / "before.json").string();
    const std::string script =
        "wait 2\n"
        "dump " +
        before +
        "\n"
        "tap signBt\nwait 1\ntap getBt\nwait 1.5\n"
        "dump " +
        popup +
        "\ntap newHBPage/zhiBt1\nwait 0.5\n"
        "tap getBt\nwait 1.5\n";  // signed today: no second video
    std::vector<int> list;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(days[i]);
        const e2e::Run r = e2e::Launch(dir, script, std::string(days[i]) + " 09:00:00", res);
        ASSERT_EQ(r.status, 0) << r.stderrText;
        const Json& saved = r.dump["records"]["PlayConfig.dat"];
        const Json start = Json::parse(std::ifstream(before), nullptr, false);
        EXPECT_FALSE(start["memory"]["PlayConfig.dat"]["daySign"].get<bool>()) << "the day's reset ran";

        const int day = i < 7 ? i + 1 : 1;
        if (i < 7)
            list.push_back(day);
        else
            list = {1};
        EXPECT_EQ(saved["signList"].get<std::vector<int>>(), list);
        EXPECT_EQ(saved["signDay"].get<int>(), day + 1);
        const std::string md = std::to_string(std::stoi(std::string(days[i]).substr(5, 2))) + "_" +
                               std::to_string(std::stoi(std::string(days[i]).substr(8, 2)));
        EXPECT_EQ(saved["signTime"].get<std::string>(), md);
        EXPECT_TRUE(saved["daySign"].get<bool>());

        EXPECT_EQ(e2e::CallsWith(r.dump, "showRwAd", "qd_video"), 1u);
        // 20 to 30 percent, times the day's multiple (shown to two decimals).
        const float prize = e2e::PopupPrize(Json::parse(std::ifstream(popup), nullptr, false));
        EXPECT_GE(prize, 20 * redXi[i] - 0.006f);
        EXPECT_LE(prize, 30 * redXi[i] + 0.006f);
        EXPECT_EQ(e2e::Count(e2e::Events(r.dump), "signin " + std::to_string(day)), 1u);
        EXPECT_EQ(e2e::Shown(r.dump, "SignPanel/bg/signs/sign" + std::to_string(day) + "/selImg/Text"),
                  "已签到");
    }
}

}  // namespace

namespace {

// The video asked for at 23:59:48 ends after midnight: that signing is the first of June's, and June the
// second can be signed on the same visit once the page is shown again.
TEST(SignInRun, AVideoThatEndsAfterMidnightSignsTheDayItWasAskedOn) {
    const auto dir = e2e::TempDir("signin-midnight");
    e2e::PastGuide(dir, "2024-05-31 09:00:00");
    const std::string first = (dir / "first.json").string();
    const e2e::Run r =
        e2e::Launch(dir,
                    "wait 2\ntap signBt\nwait 1\ntap getBt\nwait 20\n"
                    "message AndroidHelper AdCompleteCallbackAdd\nwait 1\ntap newHBPage/zhiBt1\n"
                    "wait 2\ndump " +
                        first +
                        "\ntap SignPanel/closeBt\nwait 1\ntap signBt\nwait 1.6\ntap getBt\nwait 1\n"
                        "message AndroidHelper AdCompleteCallbackAdd\nwait 1\n"
                        "tap newHBPage/zhiBt1\nwait 2\n",
                    "2024-06-01 23:59:45", "--host scripted");
    ASSERT_EQ(r.status, 0) << r.stderrText;
    const Json one = Json::parse(std::ifstream(first), nullptr, false);
    EXPECT_EQ(one["records"]["PlayConfig.dat"]["signTime"], "6_1");
    EXPECT_EQ(one["records"]["PlayConfig.dat"]["signList"], Json::parse("[1]"));
    const Json& saved = r.dump["records"]["PlayConfig.dat"];
    EXPECT_EQ(saved["signTime"], "6_2");
    EXPECT_EQ(saved["signList"], Json::parse("[1,2]"));
    EXPECT_EQ(e2e::CallsWith(r.dump, "showRwAd", "qd_video"), 2u);
    EXPECT_EQ(e2e::Count(e2e::Events(r.dump), "signin 1"), 1u);
    EXPECT_EQ(e2e::Count(e2e::Events(r.dump), "signin 2"), 1u);
}

}  // namespace
