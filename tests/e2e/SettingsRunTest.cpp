/*
 * Drives the settings page through two launches over one save directory, so what the first launch
 * switches must come back from its saved records in the second. Each launch gives two views: a
 * dump its script writes to opened.json partway through, and the one in r.dump from the end of the
 * run. Comparing them separates the state before the taps from the state after.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "FeatureRuns.h"

namespace {

using engine::Json;

// The settings page switches sound, music and vibration; the audio follows at once and a restart keeps
// them. Sounds are still asked for while their category is silent: the volume says what is heard.
TEST(SettingsRun, SwitchesSoundMusicAndVibrationAndARestartKeepsThem) {
    const auto dir = e2e::TempDir("settings");
    e2e::PastGuide(dir, "2024-05-02 09:00:00");
    const std::string opened = (dir / "opened.json").string();
    e2e::Run r = e2e::Launch(dir,
                             "wait 2\ntap setBt\nwait 0.5\ndump " + opened +
                                 "\n"
                                 "tap souRow/switch\nwait 0.5\ntap bgRow/switch\nwait 0.5\n"
                                 "tap vibRow/guanBt\nwait 0.2\ntap setPage/btn_Cancel\nwait 0.2\n"
                                 "tap signBt\nwait 0.5\n",
                             "2024-05-03 10:00:00");
    ASSERT_EQ(r.status, 0) << r.stderrText;
    // Read before the second launch, whose script writes its own dump to the same path.
    const Json o = Json::parse(std::ifstream(opened), nullptr, false);
    EXPECT_EQ(o["audio"]["sound"], 100);
    EXPECT_EQ(o["audio"]["music"], 100);
    EXPECT_EQ(e2e::Shown(o, "setPage/bg/rows/souRow/switch/lightObj/Text"), "开");
    EXPECT_EQ(e2e::Shown(o, "setPage/bg/rows/vibRow/guanBt/Text"), "已关闭");

    // Refers into r.dump, so it must not be used once the second launch reassigns r. Sound and
    // music began on and vibration off, so one tap on each row leaves false, false, true.
    const Json& saved = r.dump["records"]["PlayConfig.dat"];
    EXPECT_FALSE(saved["openSound"].get<bool>());
    EXPECT_FALSE(saved["openBg"].get<bool>());
    EXPECT_TRUE(saved["openVibrate"].get<bool>());
    EXPECT_EQ(r.dump["audio"]["sound"], 0);
    EXPECT_EQ(r.dump["audio"]["music"], 0);
    EXPECT_EQ(r.dump["sounds"].back(), "click") << "the sign-in button still plays, unheard";
    EXPECT_EQ(e2e::CallsWith(r.dump, "showIntAd", "sz_int"), 0u) << "level 1: not due";

    r = e2e::Launch(dir,
                    "wait 2\ndump " + opened +
                        "\ntap setBt\nwait 0.5\n"
                        "tap souRow/switch\nwait 0.5\n",
                    "2024-05-03 10:05:00");
    ASSERT_EQ(r.status, 0) << r.stderrText;
    const Json again = Json::parse(std::ifstream(opened), nullptr, false);
    // Dumped before the settings page was opened, so the silence comes from the loaded record and
    // not from a tap.
    EXPECT_EQ(again["audio"]["sound"], 0) << "kept across the restart";
    EXPECT_EQ(again["audio"]["music"], 0);
    EXPECT_EQ(again["sounds"][0], "homeBgm") << "the home music starts, silent";
    EXPECT_EQ(e2e::Shown(r.dump, "setPage/bg/rows/bgRow/switch/ball/Text"), "关");
    EXPECT_EQ(e2e::Shown(r.dump, "setPage/bg/rows/vibRow/kaiBt/Text"), "已开启");
    EXPECT_TRUE(r.dump["records"]["PlayConfig.dat"]["openSound"].get<bool>());
    EXPECT_EQ(r.dump["audio"]["sound"], 100) << "switched on again";
    EXPECT_EQ(r.dump["audio"]["music"], 0);
}

}  // namespace
