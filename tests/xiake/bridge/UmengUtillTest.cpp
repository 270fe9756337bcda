/*
 * Checks the event tally of UmengUtill: SaveUmeng counts a key, or a label under a key, and ForChu
 * reports the tally to the host at the next launch as two JSON texts. Relaunch plays that next
 * launch by resetting the singletons, with the save file in a temporary folder carrying the counts
 * across. The last test covers AutoFitLog, which cuts long messages into several log lines.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "host/ScriptedHost.h"
#include "xiake/bridge/UmengUtill.h"
#include "xiake/framework/core/SingletonRegistry.h"

namespace {

class UmengUtillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/xiake-umeng-XXXXXX";
        // mkdtemp writes the unique name over the X's in place, so tmpl must be a writable array
        // and is copied to dir_ only afterwards.
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        engine::Settings::SetRoot(engine::Json::parse(
            R"({"save": {"password": "Tstpw", "salt": "0123456789abcdef", "iv": "fedcba9876543210"}})"));
        engine::SaveStore::SetFolder(dir_);
        engine::SaveStore::SetFsync(false);
        SingletonRegistry::ResetAll();
        engine_ = std::make_unique<engine::Engine>();
        host::Host::SetCurrent(&host_);
        engine::Log::Clear();
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        // The host was registered by address and host_ dies with the fixture, so the pointer is
        // taken back first.
        host::Host::SetCurrent(nullptr);
        engine_.reset();
        engine::SaveStore::SetFolder("");
        std::error_code ec;
        // With an error code passed in, a failed clean-up is not thrown and does not fail the
        // test.
        std::filesystem::remove_all(dir_, ec);
    }
    // A new launch: fresh services, then the start-up load.
    void Relaunch() {
        SingletonRegistry::ResetAll();
        // Cleared before ForChu, so that Sent(0) is the first message of this launch.
        host_.ClearCalls();
        UmengUtill::Instance().ForChu();
    }
    // Joins the two text arguments of the i-th report with a space. A report that was not made
    // reads as "(not sent)", so a comparison fails legibly instead of reading past the end.
    std::string Sent(size_t i) const {
        const auto calls = host_.CallsOf("showLogToUmeng");
        if (i >= calls.size()) return "(not sent)";
        return std::get<std::string>(calls[i].args.at(0)) + " " + std::get<std::string>(calls[i].args.at(1));
    }

    std::string dir_;
    std::unique_ptr<engine::Engine> engine_;
    host::ScriptedHost host_;
};

TEST_F(UmengUtillTest, FirstLaunchSendsTwoEmptyObjects) {
    Relaunch();
    EXPECT_EQ(host_.CountCalls("showLogToUmeng"), 2u);
    EXPECT_EQ(Sent(0), "Vanta: key {}");
    EXPECT_EQ(Sent(1), "Vanta: keylabe {}");
}

TEST_F(UmengUtillTest, CountsAreSavedAtOnceAndSentAtTheNextLaunchInFirstCountedOrder) {
    UmengUtill& u = UmengUtill::Instance();
    u.SaveUmeng("z");
    u.SaveUmeng("a");
    u.SaveUmeng("a");
    u.SaveUmeng("z");
    u.SaveUmeng("z");
    u.SaveUmeng("a", "1");
    u.SaveUmeng("新手", "2");
    u.SaveUmeng("a", "0");
    u.SaveUmeng("a", "1");
    Relaunch();
    // z is counted by calls 1, 4 and 5, a by calls 2 and 3. z stays in front because it was
    // counted first; the keys are not sorted.
    EXPECT_EQ(Sent(0), R"(Vanta: key {"z":3,"a":2})");
    // Counts with a label go to this second tally and leave the plain count of a at 2.
    EXPECT_EQ(Sent(1), R"(Vanta: keylabe {"a":{"1":2,"0":1},"新手":{"2":1}})");
}

TEST_F(UmengUtillTest, UnreadableRecordLeavesTheEmptyTallyAndTheNextCountWritesAFreshOne) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // relaunch reads it.
    std::ofstream(dir_ + "/" + UmengUtill::kSaveId, std::ios::binary) << "not a record";
    Relaunch();
    EXPECT_EQ(Sent(0), "Vanta: key {}");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "UmengSave.dat"));
    UmengUtill::Instance().SaveUmeng("b");
    Relaunch();
    EXPECT_EQ(Sent(0), R"(Vanta: key {"b":1})");
}

TEST_F(UmengUtillTest, OffAndroidTheTallyCountsButNothingIsSent) {
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsEditor);
    UmengUtill::Instance().SaveUmeng("a");
    Relaunch();
    EXPECT_TRUE(host_.calls().empty());
    // The tally is still there after the relaunch: the platform decides about sending, not about
    // counting.
    EXPECT_EQ(UmengUtill::KeyJson(UmengUtill::umengSave), R"({"a":1})");
}

TEST_F(UmengUtillTest, AutoFitLogSplitsLongMessagesByCharacter) {
    UmengUtill::AutoFitLog("", "x");
    UmengUtill::AutoFitLog("t", "");
    EXPECT_TRUE(engine::Log::Lines().empty());

    // Exactly 3072 characters still fit one line; the limit is inclusive.
    UmengUtill::AutoFitLog("t", std::string(3072, 'x'));
    ASSERT_EQ(engine::Log::Lines().size(), 1u);

    engine::Log::Clear();
    std::string wide;
    // Each of these characters takes 3 bytes in UTF-8, so the text has 9219 bytes. Cutting by
    // bytes would give four lines; cutting by characters gives two.
    for (int i = 0; i < 3073; ++i) wide += "侠";
    UmengUtill::AutoFitLog("t", wide);
    ASSERT_EQ(engine::Log::Lines().size(), 2u);
    EXPECT_EQ(engine::Log::Lines()[0].text.size(), 2 + 3072 * 3);  // "t:" and 3072 whole characters
    EXPECT_EQ(engine::Log::Lines()[1].text, "t:侠");

    engine::Log::Clear();
    // 6149 characters split into 3072, 3072 and 5, each part with the tag in front.
    UmengUtill::AutoFitLog("t", std::string(3072 * 2 + 5, 'y'));
    ASSERT_EQ(engine::Log::Lines().size(), 3u);
    EXPECT_EQ(engine::Log::Lines()[2].text, "t:yyyyy");
}

}  // namespace
