/*
 * Drives DesktopHost the way the game does, by method name through Call, and checks the replies it
 * sends back. The fixture puts an Inbox on each of the two receiver objects; replies arrive while
 * frames run, so a test makes calls, runs Frames and then reads got. The reward server's state
 * lives in a file in the fixture's temporary folder and outlasts a host, which lets MakeHost stand
 * for a restart or a new install. Tests that change Settings call MakeHost afterwards so that the
 * new host picks them up.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "host/DesktopHost.h"
#include "host/GameServer.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// An Inbox records only the names registered from these tables. A new reply must be added here, or
// checks that an inbox is empty would pass without noticing it.
const char* const kAdReplies[] = {
    "AdCompleteCallback",  "AdCompleteCallbackAdd", "AdSkipCallback",       "AdCloseCallback",
    "AdErrorCallback",     "ShowTipForAD",          "CallBackWinMessage",   "CallBackFailMessage",
    "CallBackLockMessage", "CallBackSetMessage",    "CallBackGetHbMessage", "CallBackTurnMessage",
    "CallBackSignMessage", "CallBackRenMessage",    "CallBackYinMessage",   "CallBackFHMessage"};
const char* const kAccountReplies[] = {"OnLoginCompleteCallback", "OnLoginFaildCallback",
                                       "OnCompleteCallPlayInfo",  "OnFaildCallPlayInfo",
                                       "OnCompleteCallback",      "OnFaildCallback"};

// Every message either receiver got, in order.
class Inbox : public engine::Component {
  public:
    // unscaled is the engine's unscaled time on arrival, which lets a test check when a reply came
    // and not only that it came.
    struct Got {
        std::string method, text;
        double unscaled;
    };
    std::vector<Got> got;
    template <class List>
    void ListenAll(const List& methods) {
        // The handler receives only the text, so each one keeps its own copy of the method name to
        // record which reply it was.
        for (const char* m : methods)
            RegisterMethod(m, [this, name = std::string(m)](const std::string& text) {
                got.push_back({name, text, engine::Time::unscaledTime()});
            });
    }
};

// Holds one engine, one temporary save folder, the two inboxes and the current host. The inboxes
// belong to the engine's objects and are kept as plain pointers, so they are valid only while
// engine_ lives.
class DesktopHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::Clear();
        engine::Settings::SetRoot(engine::Json::object());
        // mkdtemp writes the final name into this buffer, so it must be a writable array, and dir_
        // can be taken only after the call.
        char tmpl[] = "/tmp/xiake-desktophost-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        engine::SaveStore::SetFolder(dir_);
        engine_ = std::make_unique<engine::Engine>();
        ads_ = engine::GameObject::Create(Host::kAdReceiver)->AddComponent<Inbox>();
        ads_->ListenAll(kAdReplies);
        account_ = engine::GameObject::Create(Host::kAccountReceiver)->AddComponent<Inbox>();
        account_->ListenAll(kAccountReplies);
        MakeHost();
    }
    void TearDown() override {
        // The host goes while the engine still exists. The offline flag, save folder and settings
        // are static and would otherwise carry over into the next test.
        host_.reset();
        engine_.reset();
        engine::Http::SetOffline(false);
        engine::SaveStore::SetFolder("");
        engine::Settings::SetRoot(engine::Json::object());
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void MakeHost() {
        // Destroys the old host before building the new one. Plain assignment would construct the
        // new host first and run the old destructor after it, and that destructor can switch the
        // network back on. Engine, inboxes and save folder stay, so got still holds replies from
        // the earlier host.
        host_.reset();
        host_ = std::make_unique<DesktopHost>();
        Host::SetCurrent(host_.get());
    }
    void Frames(int n) { engine_->RunFrames(n); }
    // EXPECT does not stop the test, so an empty inbox returns a blank record instead of calling
    // back() on an empty vector.
    const Inbox::Got& LastAccount() {
        EXPECT_FALSE(account_->got.empty());
        static const Inbox::Got none{};
        return account_->got.empty() ? none : account_->got.back();
    }

    std::string dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<DesktopHost> host_;
    Inbox* ads_ = nullptr;
    Inbox* account_ = nullptr;
};

TEST_F(DesktopHostTest, RewardedVideoCompletesAfterOneSecondOfFrames) {
    host_->Call("showRwAd", {std::string("level_up_video")});
    // 59 frames are about 0.983 s, still short of the 1 s ad. Two more frames leave room for
    // rounding, so the reply may fall on frame 60 or 61.
    Frames(59);
    EXPECT_TRUE(ads_->got.empty());
    Frames(2);
    ASSERT_EQ(ads_->got.size(), 1u);
    EXPECT_EQ(ads_->got[0].method, "AdCompleteCallbackAdd");
    EXPECT_NEAR(ads_->got[0].unscaled, 1.0, 1.0 / 60.0 + 1e-9);
}

TEST_F(DesktopHostTest, AdsPlayOnUnscaledTimeSoTimeScaleZeroDoesNotStopThem) {
    engine::Time::SetTimeScale(0);
    host_->Call("showIntAd", {std::string("level_up")});
    Frames(61);
    ASSERT_EQ(ads_->got.size(), 1u);
    EXPECT_EQ(ads_->got[0].method, "AdCompleteCallback");
}

TEST_F(DesktopHostTest, AdOutcomeSettingsPickTheReply) {
    // "ads" is tried with both kinds of ad, while "rwAds" and "intAds" each name one. The same
    // "complete" outcome gives a different reply for each call.
    struct Case {
        const char* setting;
        const char* value;
        const char* call;
        const char* reply;  // nullptr: no answer
    };
    const Case cases[] = {
        {"ads", "complete", "showRwAd", "AdCompleteCallbackAdd"},
        {"ads", "complete", "showIntAd", "AdCompleteCallback"},
        {"ads", "skip", "showRwAd", "AdSkipCallback"},
        {"ads", "close", "showRwAd", "AdCloseCallback"},
        {"ads", "fail", "showIntAd", "AdErrorCallback"},
        {"ads", "never", "showRwAd", nullptr},
        {"rwAds", "fail", "showRwAd", "AdErrorCallback"},
        {"intAds", "close", "showIntAd", "AdCloseCallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + c.value + " " + c.call);
        // A fresh host keeps the outcome set by one row from leaking into the next.
        MakeHost();
        ads_->got.clear();
        ASSERT_TRUE(host_->Set(c.setting, c.value));
        host_->Call(c.call, {std::string("x")});
        // Twice the default ad length, so silence under "never" is not just a late reply, and a
        // second reply would break the size check.
        Frames(120);
        if (!c.reply) {
            EXPECT_TRUE(ads_->got.empty());
            continue;
        }
        ASSERT_EQ(ads_->got.size(), 1u);
        EXPECT_EQ(ads_->got[0].method, c.reply);
    }
}

TEST_F(DesktopHostTest, SettingsFileChoosesBehaviourAndAdDelay) {
    engine::Settings::SetRoot(engine::Json::parse(R"({"host": {"ads": "skip", "adSeconds": 0.5}})"));
    MakeHost();
    EXPECT_EQ(host_->rewardedOutcome(), DesktopHost::AdOutcome::Skip);
    host_->Call("showRwAd", {std::string("x")});
    // 0.5 s is 30 frames; with the default of 1 s nothing would have arrived yet.
    Frames(31);
    ASSERT_EQ(ads_->got.size(), 1u);
    EXPECT_EQ(ads_->got[0].method, "AdSkipCallback");
}

TEST_F(DesktopHostTest, UnknownSettingsAndValuesAreRejected) {
    EXPECT_FALSE(host_->Set("ads", "maybe"));
    EXPECT_FALSE(host_->Set("colour", "red"));
    EXPECT_FALSE(host_->Set("adSeconds", "-1"));
    EXPECT_FALSE(host_->Set("adSeconds", "soon"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "setting ads cannot be maybe"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no setting colour"));
    // A script's value is outside text: logged cut.
    const std::string huge(size_t(1) << 20, 'y');
    EXPECT_FALSE(host_->Set("ads", huge));
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error, "setting ads cannot be " + engine::Log::Clip(huge)));
    // The refusal must be the last line logged. Its length stays under 1000 although the value is
    // 1 MiB.
    EXPECT_LT(engine::Log::Lines().back().text.size(), 1000u);
    // None of the refused calls may have changed anything: outcome and delay still have their
    // defaults.
    EXPECT_EQ(host_->rewardedOutcome(), DesktopHost::AdOutcome::Complete);
    EXPECT_DOUBLE_EQ(host_->adSeconds(), 1.0);
}

TEST_F(DesktopHostTest, PacingKeysAnswerWithTheirReplyAndTheConfiguredText) {
    // Only two keys get a value. A known key without one is still answered, with empty text, while
    // an unknown key gets no reply and is logged.
    engine::Settings::SetRoot(
        engine::Json::parse(R"({"host": {"pacing": {"level_up": "3#2", "mrjl_int": "5#1"}}})"));
    MakeHost();
    const std::pair<const char*, const char*> pairs[] = {
        {"level_up", "CallBackWinMessage"},       {"level_up_half", "CallBackFailMessage"},
        {"new_role_half", "CallBackLockMessage"}, {"sz_int", "CallBackSetMessage"},
        {"kw_int", "CallBackGetHbMessage"},       {"zp_int", "CallBackTurnMessage"},
        {"qd_int", "CallBackSignMessage"},        {"rw_int", "CallBackRenMessage"},
        {"ycs_int", "CallBackYinMessage"},        {"mrjl_int", "CallBackFHMessage"}};
    for (const auto& [key, reply] : pairs) host_->Call("GetExtraParams", {std::string(key)});
    host_->Call("GetExtraParams", {std::string("nope")});
    Frames(1);
    // Eleven calls, ten replies, in the order of the calls; unlike ads, they need just one frame.
    ASSERT_EQ(ads_->got.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(ads_->got[i].method, pairs[i].second);
    EXPECT_EQ(ads_->got[0].text, "3#2");
    EXPECT_EQ(ads_->got[1].text, "");
    EXPECT_EQ(ads_->got[9].text, "5#1");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no pacing value for nope"));
}

TEST_F(DesktopHostTest, LoginAnswersNameAvatarAndIdOrFails) {
    GameServer server;
    ASSERT_TRUE(server.Start());
    engine::Settings::SetRoot(engine::Json::parse(R"({"host": {"user": {"name": "阿飞", "id": "42"}}})"));
    MakeHost();
    host_->Call("wxLogin");
    Frames(1);
    EXPECT_EQ(LastAccount().method, "OnLoginCompleteCallback");
    // The text is name, avatar address and id joined by '#'; the address comes from the running
    // GameServer.
    EXPECT_EQ(LastAccount().text, "阿飞#" + server.url() + "/avatar.png#42");

    ASSERT_TRUE(host_->Set("login", "fail"));
    host_->Call("wxLogin");
    // This call completes even while login is set to fail.
    host_->Call("ToNiMingDeng");
    Frames(1);
    ASSERT_GE(account_->got.size(), 3u);
    EXPECT_EQ(account_->got[1].method, "OnLoginFaildCallback");
    EXPECT_EQ(account_->got[2].method, "OnCompleteCallback");
}

TEST_F(DesktopHostTest, RewardServerKeepsPushesWithdrawalsAndProgress) {
    // With two numbers the first is the coin count, which is both stored and sent back as the
    // reply text.
    host_->Call("hbCoin", {int32_t(3000), int32_t(7)});
    Frames(1);
    EXPECT_EQ(LastAccount().method, "OnCompleteCallback");
    EXPECT_EQ(LastAccount().text, "3000");

    // In the JSON form the first argument carries progress by key and the second the game data.
    host_->Call("hbCoin", {std::string(R"({"array":[{"key":"1","value":"100"},{"key":"2","value":"35.5"}]})"),
                           std::string(R"({"array":[{"key":"601","value":"3"}]})")});
    // Merges by key: 40 replaces 35.5 for key 2 while key 1 keeps 100. With no second argument the
    // game data stored before stays.
    host_->Call("hbCoin", {std::string(R"({"array":[{"key":"2","value":"40"}]})")});
    host_->Call("hbCoin", {std::string("not json")});
    host_->Call("wxTixian", {std::string("1")});
    ASSERT_TRUE(host_->Set("withdraw", "fail"));
    host_->Call("wxTixian", {std::string("2")});
    host_->Call("wxTixianHistory");
    host_->Call("GetMessAge");
    Frames(1);
    const auto& got = account_->got;
    // One answer from the first frame, then three pushes, two withdrawals, the history and the
    // progress, at indexes 1 to 7 in that order.
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[3].method, "OnFaildCallback");  // not progress JSON
    EXPECT_EQ(got[4].method, "OnCompleteCallback");
    EXPECT_EQ(got[5].method, "OnFaildCallback");
    EXPECT_EQ(got[5].text, "401");
    // The refused withdrawal of key 2 leaves no entry.
    EXPECT_EQ(engine::Json::parse(got[6].text), engine::Json::parse(R"({"data":[{"count":1,"waKey":"1"}]})"));
    EXPECT_EQ(got[7].method, "OnCompleteCallPlayInfo");
    // Progress pushed as text comes back as numbers, while the game data comes back as a string
    // holding the JSON that was pushed.
    EXPECT_EQ(engine::Json::parse(got[7].text),
              engine::Json::parse(
                  R"({"hongbaoSpeed":[{"waKey":"1","hongbaoSpeed":100.0},{"waKey":"2","hongbaoSpeed":40.0}],
                                      "numericCalculate":{"gameData":"{\"array\":[{\"key\":\"601\",\"value\":\"3\"}]}"}})"));
    EXPECT_EQ(host_->rewardServer().state()["coins"], 3000);
}

// The game matches each answer to its oldest waiting request, so every account call gets exactly one answer,
// in the order of the calls, whatever the outcome; and a key is paid once, however often it is asked for.
TEST_F(DesktopHostTest, EveryAccountCallIsAnsweredOnceInOrderAndAKeyIsPaidOnce) {
    // The repeated withdrawal of key 1 is still answered as complete, though it pays nothing; only
    // the garbage push fails. All ten calls are made before a frame runs, so their answers queue
    // up together.
    const std::vector<std::pair<std::string, Args>> calls = {
        {"ToNiMingDeng", {}},
        {"hbCoin", {std::string(R"({"array":[{"key":"1","value":"100"}]})")}},
        {"wxTixian", {std::string("1")}},
        {"hbCoin", {int32_t(4)}},
        {"wxTixian", {std::string("1")}},
        {"wxTixianHistory", {}},
        {"hbCoin", {std::string("garbage")}},
        {"IsWXLogin", {}},
        {"CleanHbCoin", {}},
        {"weixinShare1", {}},
    };
    for (const auto& [method, args] : calls) host_->Call(method, args);
    Frames(1);
    const auto& got = account_->got;
    ASSERT_EQ(got.size(), calls.size());
    const char* const want[] = {"OnCompleteCallback", "OnCompleteCallback", "OnCompleteCallback",
                                "OnCompleteCallback", "OnCompleteCallback", "OnCompleteCallback",
                                "OnFaildCallback",    "OnCompleteCallback", "OnCompleteCallback",
                                "OnCompleteCallback"};
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(got[i].method, want[i]) << calls[i].first;
    EXPECT_EQ(engine::Json::parse(got[5].text)["data"].size(), 1u) << "tier 1 paid once";
    EXPECT_TRUE(engine::Log::Contains("1 was paid before"));
    // A single number sets the level, and the later CleanHbCoin leaves it in place.
    EXPECT_EQ(host_->rewardServer().state()["level"], 4);
}

TEST_F(DesktopHostTest, RewardServerStateSurvivesInItsOwnFileLikeAReinstall) {
    host_->Call("hbCoin", {std::string(R"({"array":[{"key":"3","value":"12"}]})")});
    host_->Call("wxTixian", {std::string("3")});
    Frames(1);
    ASSERT_TRUE(fs::exists(dir_ + "/" + RewardServer::kFileName));

    MakeHost();  // a new install: the game's records are gone, the server's are not
    host_->Call("GetMessAge");
    host_->Call("wxTixianHistory");
    Frames(1);
    const auto& got = account_->got;
    ASSERT_GE(got.size(), 2u);
    // Counted from the end, because the inbox still holds the first host's answers.
    EXPECT_EQ(engine::Json::parse(got[got.size() - 2].text)["hongbaoSpeed"][0]["waKey"], "3");
    EXPECT_EQ(engine::Json::parse(got.back().text)["data"].size(), 1u);
}

TEST_F(DesktopHostTest, UnreadableServerFileIsMovedAsideAndStartsEmpty) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // call. The host already exists, so the server has to read its file on first use, not when the
    // host is built.
    std::ofstream(dir_ + "/" + RewardServer::kFileName) << "{ broken";
    host_->Call("wxTixianHistory");
    Frames(1);
    EXPECT_EQ(engine::Json::parse(LastAccount().text), engine::Json::parse(R"({"data":[]})"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "reward server state unreadable"));
    EXPECT_TRUE(fs::exists(dir_ + "/" + RewardServer::kFileName + ".unreadable-1"));
}

// A payment the server cannot store is no payment: the withdrawal is answered as failed and nothing is
// kept, so asking again once the file can be written pays the key.
TEST_F(DesktopHostTest, AWithdrawalThatCannotBeStoredIsAnsweredAsFailed) {
    const std::string file = dir_ + "/" + RewardServer::kFileName;
    fs::create_directory(file + ".tmp");  // the atomic write cannot make its temp file
    host_->Call("wxTixian", {std::string("2")});
    host_->Call("wxTixianHistory");
    Frames(1);
    ASSERT_EQ(account_->got.size(), 2u);
    EXPECT_EQ(account_->got[0].method, "OnFaildCallback");
    // 500 marks a failed store; a withdrawal refused by the "withdraw" setting answers 401.
    EXPECT_EQ(account_->got[0].text, "500");
    EXPECT_EQ(engine::Json::parse(account_->got[1].text)["data"].size(), 0u);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "reward server state not written"));

    fs::remove(file + ".tmp");
    host_->Call("wxTixian", {std::string("2")});
    Frames(1);
    EXPECT_EQ(LastAccount().method, "OnCompleteCallback");
    // Reads the file itself, since the answer alone would not show that the payment reached the
    // disk.
    EXPECT_EQ(engine::Json::parse(*engine::Assets::ReadFile(file))["withdrawn"], engine::Json::array({"2"}));
}

// A state file larger than a record may be, or with a value it cannot mean, is set aside like an unreadable
// record, with a warning naming the value; the server starts empty.
TEST_F(DesktopHostTest, AServerFileTooLargeOrWithAValueItCannotMeanIsSetAside) {
    const std::string file = dir_ + "/" + RewardServer::kFileName;
    // Valid leading members shared by several cases, so that the progress or withdrawn part added
    // to them is what gets refused.
    const std::string good = R"("coins":0,"maxLevel":0,"level":0,"gameData":"")";
    // why is a part of the expected warning, which has to name the position and the value. The
    // first text is blank padding, legal before JSON, that pushes the file past the size limit.
    struct Case {
        std::string text;
        const char* why;
    } const cases[] = {
        {std::string(engine::SaveStore::kMaxFileBytes + 1, ' ') + "{}", "(file too large)"},
        {"{" + good + R"(,"progress":[{"key":"5","value":1e308}],"withdrawn":[]})",
         "progress[0].value 1e+308 is outside 0..10000"},
        {"{" + good + R"(,"progress":[{"key":"5","value":-1}],"withdrawn":[]})", "progress[0].value -1"},
        {"{" + good + R"(,"progress":[{"key":"5","value":"NaN"}],"withdrawn":[]})",
         "progress[0].value is not a number"},
        {R"({"coins":-3,"maxLevel":0,"level":0,"gameData":"","progress":[],"withdrawn":[]})",
         "coins -3 is outside 0..2147483647"},
        {"{" + good + R"(,"progress":[],"withdrawn":["1",5]})", "withdrawn[1] is not a key text"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::ofstream(file, std::ios::trunc) << c.text;
        // Otherwise a warning from an earlier case could satisfy the check for this one.
        engine::Log::Clear();
        MakeHost();
        host_->Call("GetMessAge");
        Frames(1);
        EXPECT_EQ(engine::Json::parse(LastAccount().text)["hongbaoSpeed"], engine::Json::array());
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, c.why));
        // Files set aside earlier stay in the folder, so the suffix goes up by one with each case,
        // from 1 to 6.
        EXPECT_TRUE(fs::exists(file + ".unreadable-" + std::to_string(++n)));
        // The file is moved, not copied, and answering a query does not write a new one.
        EXPECT_FALSE(fs::exists(file));
    }
    // The pushes keep only progress they can mean.
    host_->Call("hbCoin",
                {std::string(R"({"array":[{"key":"1","value":"1e308"},{"key":"2","value":"30"}]})")});
    Frames(1);
    // A push is judged entry by entry: the bad value is dropped with a warning and its neighbour
    // is kept, whereas one bad value in the file sets the whole file aside.
    EXPECT_EQ(host_->rewardServer().state()["progress"],
              engine::Json::parse(R"([{"key":"2","value":30.0}])"));
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Warning, "progress \"1e308\" of 1 is outside 0..10000"));
}

TEST_F(DesktopHostTest, WithoutNetworkAdsAndServerCallsFail) {
    ASSERT_TRUE(host_->Set("network", "unreachable"));
    EXPECT_EQ(engine::Application::internetReachability(), engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(engine::Http::offline());
    host_->Call("showRwAd", {std::string("x")});
    host_->Call("wxLogin");
    host_->Call("hbCoin", {int32_t(5)});
    host_->Call("GetMessAge");
    // Covers the full ad length, so a completion following the error would show up as a second
    // reply.
    Frames(61);
    ASSERT_EQ(ads_->got.size(), 1u);
    EXPECT_EQ(ads_->got[0].method, "AdErrorCallback");
    // Without a network each account call is still answered, in call order, with the failure reply
    // of its own kind.
    ASSERT_EQ(account_->got.size(), 3u);
    EXPECT_EQ(account_->got[0].method, "OnLoginFaildCallback");
    EXPECT_EQ(account_->got[1].method, "OnFaildCallback");
    EXPECT_EQ(account_->got[2].method, "OnFaildCallPlayInfo");

    ASSERT_TRUE(host_->Set("network", "on"));
    EXPECT_FALSE(engine::Http::offline());
    ASSERT_TRUE(host_->Set("network", "off"));
    host_.reset();  // a host that switched the network off switches it back on when it goes
    EXPECT_FALSE(engine::Http::offline());
}

TEST_F(DesktopHostTest, DeviceCallsAreRecordedAndUnknownOnesLogged) {
    host_->Call("vibrate");
    host_->Call("vibrate");
    host_->Call("showBanner");
    host_->Call("showMessageAdWithDP", {std::string("msg")});
    host_->Call("hideMessageAd");
    host_->Call("umengOnEvent", {std::string("level_win")});
    // The one name here that the host does not know: it is logged as an error and does not stop
    // the calls before it from taking effect.
    host_->Call("openTheGate");
    Frames(1);
    EXPECT_EQ(host_->vibrations(), 2);
    EXPECT_TRUE(host_->bannerShown());
    EXPECT_FALSE(host_->feedAdShown());
    EXPECT_TRUE(ads_->got.empty());
    EXPECT_TRUE(account_->got.empty());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "desktop host has no method openTheGate"));
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "umengOnEvent"));
    // The trace holds all seven calls, the unknown one included.
    EXPECT_EQ(host_->Trace().size(), 7u);
}

}  // namespace
}  // namespace host
