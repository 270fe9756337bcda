/*
 * Tests how ad and analytics requests reach the host app and how its replies find their way back.
 * AdControl sends a request and leaves its callbacks in slots on AndroidControl; the tests then
 * play the host by calling CompleteCallback, CloseCallback or ErrorCallback themselves. The
 * complete slot is emptied by the reply, while the close and error slots keep their content.
 * Platform, network state and the isShowAd switch decide whether a request is sent, succeeds on
 * the spot or goes nowhere. Callbacks append their names to runs_, so one list shows both which of
 * them ran and in what order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "host/ScriptedHost.h"
#include "xiake/bridge/AdControl.h"
#include "xiake/bridge/AndroidControl.h"
#include "xiake/bridge/UmengUtill.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/data/GameData.h"

namespace {

using engine::RuntimePlatform;

class AdControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/xiake-adcontrol-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        engine::Settings::SetRoot(engine::Json::parse(
            R"({"save": {"password": "Tstpw", "salt": "0123456789abcdef", "iv": "fedcba9876543210"}})"));
        // Saves go to a folder of the test's own, set before the singletons are reset. Syncing to
        // disk is turned off because the files are deleted with the test.
        engine::SaveStore::SetFolder(dir_);
        engine::SaveStore::SetFsync(false);
        SingletonRegistry::ResetAll();
        engine_ = std::make_unique<engine::Engine>();  // Android, network reachable
        host::Host::SetCurrent(&host_);
        // Comes last, so that log counts in a test cover just its own lines.
        engine::Log::Clear();
    }
    void TearDown() override {
        // The singletons go while the engine still exists, and the host pointer is cleared because
        // host_ ends with the fixture.
        SingletonRegistry::ResetAll();
        host::Host::SetCurrent(nullptr);
        engine_.reset();
        engine::SaveStore::SetFolder("");
        // With an error code, a failed removal of the folder does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    AdControl& ads() { return AdControl::Instance(); }
    AndroidControl& android() { return AndroidControl::Instance(); }
    // A callback that appends its name to the log of runs.
    AndroidControl::Callback Mark(const std::string& name) {
        // The name is copied into the callback because it may run long after Mark has returned.
        return [this, name] { runs_.push_back(name); };
    }
    // Turns the recorded calls into [method, [arguments]] pairs in call order, so one comparison
    // covers names, arguments and sequence.
    engine::Json Calls() const {
        engine::Json out = engine::Json::array();
        for (const auto& c : host_.calls()) out.push_back({c.method, host::Host::ArgsToJson(c.args)});
        return out;
    }

    std::string dir_;
    std::unique_ptr<engine::Engine> engine_;
    host::ScriptedHost host_;
    std::vector<std::string> runs_;
};

TEST_F(AdControlTest, RewardedRequestWaitsForTheHostAndCompletesOnce) {
    ads().ShowRwAd("level_up_video", Mark("complete"), Mark("close"), Mark("fail"));
    EXPECT_EQ(Calls(), engine::Json::parse(R"([["showRwAd", ["level_up_video"]]])"));
    EXPECT_TRUE(runs_.empty());
    android().CompleteCallback();
    android().CompleteCallback();  // the slot was emptied by the first reply
    EXPECT_EQ(runs_, (std::vector<std::string>{"complete"}));
    // The line is logged for each reply, including the second one, which found no callback to run.
    EXPECT_EQ(engine::Log::Count("AndroidControl call succ"), 2u);
    // Close and error keep their callbacks after running.
    android().CloseCallback();
    android().CloseCallback();
    android().ErrorCallback();
    EXPECT_EQ(runs_, (std::vector<std::string>{"complete", "close", "close", "fail"}));
    EXPECT_TRUE(engine::Log::Contains("AndroidControl call Fail"));
}

TEST_F(AdControlTest, InterstitialReplacesCompleteAndErrorButKeepsTheRewardedClose) {
    ads().ShowRwAd("zp_video", Mark("rw-complete"), Mark("rw-close"), Mark("rw-fail"));
    // An interstitial has no close callback of its own. It overwrites the complete and error
    // slots, so rw-complete and rw-fail are lost, while rw-close stays and answers the next close.
    ads().ShowIntAd("level_up", Mark("int-succ"), Mark("int-fail"));
    android().CompleteCallback();
    android().ErrorCallback();
    android().CloseCallback();
    EXPECT_EQ(runs_, (std::vector<std::string>{"int-succ", "int-fail", "rw-close"}));
    EXPECT_EQ(host_.CountCalls("showIntAd"), 1u);
}

TEST_F(AdControlTest, InterstitialWithoutNetworkSucceedsAtOnceAndLeavesTheSlots) {
    ads().ShowRwAd("zp_video", Mark("rw-complete"), nullptr, Mark("rw-fail"));
    // The network goes only after the rewarded request, whose callbacks are therefore already in
    // their slots. The interstitial's success then runs inside the call without touching them,
    // which is why the later replies still reach rw-complete and rw-fail.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ads().ShowIntAd("level_up", Mark("int-succ"), Mark("int-fail"));
    ads().ShowIntAd("level_up");  // no success callback: nothing to run
    EXPECT_EQ(runs_, (std::vector<std::string>{"int-succ"}));
    EXPECT_EQ(host_.CountCalls("showIntAd"), 0u);
    android().CompleteCallback();
    android().ErrorCallback();
    EXPECT_EQ(runs_, (std::vector<std::string>{"int-succ", "rw-complete", "rw-fail"}));
}

TEST_F(AdControlTest, PlatformsDecideWhereAnAdEnds) {
    struct Case {
        RuntimePlatform platform;
        bool completesInside;
    };
    // Android is absent here because the fixture starts on it and the other tests cover it.
    const Case cases[] = {{RuntimePlatform::WindowsEditor, true},
                          {RuntimePlatform::LinuxPlayer, true},
                          {RuntimePlatform::Other, true},
                          {RuntimePlatform::IPhonePlayer, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.platform));
        // Empties the slots left by the previous case; on a platform that waits for a reply, a
        // callback would otherwise carry over.
        SingletonRegistry::ResetAll();
        runs_.clear();
        host_.ClearCalls();
        engine::Application::SetPlatform(c.platform);
        ads().ShowRwAd("level_up_video", Mark("rw"));
        ads().ShowIntAd("level_up", Mark("int"));
        // Holds for all four platforms: none of them sends an ad request to the host.
        EXPECT_TRUE(host_.calls().empty());
        if (c.completesInside) {
            EXPECT_EQ(runs_, (std::vector<std::string>{"rw", "int"}));
            android().CompleteCallback();  // a late reply finds the slot empty
            EXPECT_EQ(runs_.size(), 2u);
        } else {
            // Here the requests neither go out nor complete. Both use the same complete slot, so
            // "int" has replaced "rw" by the time a reply comes.
            EXPECT_TRUE(runs_.empty());
            android().CompleteCallback();  // only the interstitial's callback still waits
            EXPECT_EQ(runs_, (std::vector<std::string>{"int"}));
        }
    }
}

TEST_F(AdControlTest, CompleteCallbackThatAsksForTheNextAdKeepsItsNewCallback) {
    // The first callback fills the slot again while it is running. The slot must be emptied before
    // the callback is called; emptied afterwards, it would lose "second", and the second reply
    // would run nothing.
    ads().ShowRwAd("first_video", [this] {
        runs_.push_back("first");
        ads().ShowRwAd("second_video", Mark("second"));
    });
    android().CompleteCallback();
    android().CompleteCallback();
    EXPECT_EQ(runs_, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AdControlTest, AnalyticsSendsParameterOnlyWhenGivenAndCountsOnEveryPlatform) {
    ads().UMStatistics("level_win");
    // An empty parameter counts as none, so this sends the same two calls as the line above.
    ads().UMStatistics("level_win", "");
    ads().UMStatistics("level_startp", "3");
    EXPECT_EQ(Calls(), engine::Json::parse(R"([
        ["umengOnEvent", ["level_win"]], ["meCountEvent", ["level_win"]],
        ["umengOnEvent", ["level_win"]], ["meCountEvent", ["level_win"]],
        ["umengOnEvent", ["level_startp", "3"]], ["meCountEvent", ["level_startp", "3"]]])"));

    engine::Application::SetPlatform(RuntimePlatform::WindowsEditor);
    ads().UMStatistics("level_win");
    // Still the six calls from before: off the host the event is counted locally but not sent. The
    // two earlier plain events and this one make the 3 below.
    EXPECT_EQ(host_.calls().size(), 6u);
    EXPECT_EQ(UmengUtill::KeyJson(UmengUtill::umengSave), R"({"level_win":3})");
    // Events with a parameter are counted per label in a map of their own, so level_startp does
    // not appear among the plain counts.
    EXPECT_EQ(UmengUtill::KeyLabelJson(UmengUtill::umengSave), R"({"level_startp":{"3":1}})");
    UmengSave saved;
    // The test never asks for a save, so finding the full count on disk shows that counting an
    // event also stores it.
    ASSERT_EQ(engine::SaveStore::Load(UmengUtill::kSaveId, saved), engine::LoadStatus::Ok);
    EXPECT_EQ(UmengUtill::KeyJson(saved), R"({"level_win":3})");
}

TEST_F(AdControlTest, HostCallsWithTheirArgumentsAndStartUpOrder) {
    // This one call accounts for the first eleven entries below: ten GetExtraParams requests and
    // then meCountLogin.
    ads().GetAdInfo();
    ads().ShowSplash();
    ads().ShowBanner();
    ads().HideBanner();
    ads().showMessageAdWithDP();
    ads().hideMessageAd();
    ads().vibrate();
    // The host's method names can differ from the ones used here: isFir arrives as changeState,
    // ToAndroidAwake as startAwake and ToYin as ShowYin.
    ads().isFir();
    ads().ToAndroidAwake();
    ads().ToYin();
    ads().ToUser();
    ads().MePassLog("12", 3, 45);
    ads().ShowRwAd("");  // an empty id: no argument
    EXPECT_EQ(Calls(), engine::Json::parse(R"([
        ["GetExtraParams", ["level_up"]], ["GetExtraParams", ["level_up_half"]],
        ["GetExtraParams", ["new_role_half"]], ["GetExtraParams", ["sz_int"]], ["GetExtraParams", ["kw_int"]],
        ["GetExtraParams", ["zp_int"]], ["GetExtraParams", ["qd_int"]], ["GetExtraParams", ["rw_int"]],
        ["GetExtraParams", ["ycs_int"]], ["GetExtraParams", ["mrjl_int"]], ["meCountLogin", []],
        ["showSplashAd", []], ["showBanner", []], ["hideBanner", []], ["showMessageAdWithDP", ["msg"]],
        ["hideMessageAd", []], ["vibrate", []], ["changeState", []], ["startAwake", []], ["ShowYin", []],
        ["ShowUser", []], ["meCountLevel", ["12", 3, 45]], ["showRwAd", []]])"));

    host_.ClearCalls();
    engine::Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    ads().GetAdInfo();
    ads().vibrate();
    ads().UMStatistics("x");
    EXPECT_TRUE(host_.calls().empty());
}

TEST_F(AdControlTest, MasterSwitchOffSucceedsAtOnceAndSendsNothing) {
    ads().isShowAd = false;
    ads().ShowRwAd("level_up_video", Mark("rw"), Mark("close"), Mark("fail"));
    ads().ShowIntAd("level_up", Mark("int"));
    ads().UMStatistics("level_win");
    ads().vibrate();
    EXPECT_EQ(runs_, (std::vector<std::string>{"rw", "int"}));
    EXPECT_TRUE(host_.calls().empty());
    // Differs from a platform without a host, where events are still counted locally: with the
    // switch off, the counters stay empty too.
    EXPECT_EQ(UmengUtill::KeyJson(UmengUtill::umengSave), "{}");
    android().CloseCallback();  // no slot was filled
    EXPECT_EQ(runs_.size(), 2u);
}

TEST_F(AdControlTest, UnusedSendersFollowTheirOwnRules) {
    // The callback given here waits until ReadyCallback is called further down.
    android().CallAndroidFunc("anything", "p", Mark("ready"));
    android().CallAndroidStartMissionFunc("startMission", "");
    android().CallAndroidEndMissionFunc("endMission", "L3", true, "why");
    // 2^40 is 1099511627776 and does not fit in 32 bits, so a narrowing anywhere on the way to the
    // host would change the recorded number.
    android().PlayShock(int64_t(1) << 40);
    android().ReadyCallback();
    EXPECT_EQ(Calls(), engine::Json::parse(R"([["anything", ["p"]], ["startMission", [""]],
        ["endMission", ["L3", true, "why"]], ["StartShock", [[0, 1099511627776], -1]]])"));
    // The kinds themselves, not only their JSON: a boolean and a list of 64-bit integers.
    const auto end = host_.CallsOf("endMission").at(0).args, shock = host_.CallsOf("StartShock").at(0).args;
    EXPECT_EQ(std::get<bool>(end.at(1)), true);
    EXPECT_EQ(std::get<std::vector<int64_t>>(shock.at(0)), (std::vector<int64_t>{0, int64_t(1) << 40}));
    EXPECT_EQ(std::get<int32_t>(shock.at(1)), -1);
    EXPECT_EQ(runs_, (std::vector<std::string>{"ready"}));

    // Off the host the add-request ends at once: the complete slot runs, then one more video today.
    engine::Application::SetPlatform(RuntimePlatform::WindowsEditor);
    // A reference, so the callback below reads the count as it stands when it runs. It records 0
    // and the count is 1 afterwards, which shows that the video is booked after the callback.
    float& videos = GameData::Instance().playerInfo.dayAdNum;
    android().AdCompleteCallback = [&] { runs_.push_back("complete at " + std::to_string(int(videos))); };
    android().CallAndroidAddFunc("showRwAd", "x", Mark("add"), nullptr, nullptr);
    android().PlayShock(1);  // no platform test
    EXPECT_EQ(runs_, (std::vector<std::string>{"ready", "complete at 0"}));
    EXPECT_EQ(videos, 1);
    // One call from each platform: PlayShock reaches the host even where ad requests do not.
    EXPECT_EQ(host_.CountCalls("StartShock"), 2u);
    android().CompleteAddCallback();  // nothing pending: no booking
    EXPECT_EQ(videos, 1);
}

TEST_F(AdControlTest, NoHostAttachedIsLogged) {
    host::Host::SetCurrent(nullptr);
    // The platform is still Android, so the request does try to reach the host. The missing host
    // is logged as an error, and the complete callback does not run as if the video had been
    // watched.
    ads().ShowRwAd("level_up_video", Mark("rw"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no host app to call showRwAd"));
    EXPECT_TRUE(runs_.empty());
}

}  // namespace
