/*
 * Drives the static clock fields of GameClock by handing it reply bodies directly, by calling
 * Advance with chosen scales, and by running engine frames with a clock component in the scene.
 * The fields outlive a test, so the fixture resets them before and after each one. Texts expected
 * from a server reply depend on the process time zone, which the fixture pins to Asia/Shanghai,
 * eight hours ahead of UTC. Tests that make requests step frames until a flag or a log line
 * appears.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "host/GameServer.h"
#include "xiake/framework/core/GameClock.h"

namespace {

// The C library caches the zone, and calls such as localtime_r need not read TZ again, so tzset
// has to follow the change.
void SetZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
}

class GameClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetZone("Asia/Shanghai");
        engine::Settings::SetRoot(engine::Json::object());
        host::GameServer::SetBaseUrlOverride("");
        GameClock::ResetState();
        engine::Log::Clear();
    }
    void TearDown() override {
        // HTTP stops first, then the engine goes with its scene, and only then are the static
        // fields cleared, so no frame of this test can write them afterwards.
        engine::Http::Shutdown();
        engine_.reset();
        GameClock::ResetState();
        host::GameServer::SetBaseUrlOverride("");
        SetZone("Asia/Shanghai");
    }
    static void SetClock(int y, int mo, int d, int h, int mi, int s, int ms) {
        GameClock::year = y;
        GameClock::month = mo;
        GameClock::day = d;
        GameClock::hour = h;
        GameClock::minute = mi;
        GameClock::second = s;
        GameClock::millisecond = ms;
    }
    // Runs at most 5000 frames with a real sleep of at least 1 ms after each, which gives a server
    // thread time to answer. The condition is asked once more at the end, so one met on the last
    // frame still counts.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            engine_->Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // A clock component in the scene, with the time known.
    void RunningClock(int y, int mo, int d, int h, int mi, int s, int ms) {
        engine::GameObject::Create("GameClock")->AddComponent<GameClock>();
        // Set after the component exists, so whatever its creation does to the fields is
        // overwritten.
        SetClock(y, mo, d, h, mi, s, ms);
        GameClock::ServerTimeSuccess = true;
    }

    // Built by the member initializer, so an engine already exists when SetUp runs.
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
};

// The number may come bare, in quotes or with white space around it. 1609459200000 ms is midnight
// UTC on 2021-01-01, which reads as 08:00 at UTC+8.
TEST_F(GameClockTest, TimestampReplySetsTheClockInTheLocalZone) {
    for (const char* body : {"1609459200000", "\"1609459200000\"", " 1609459200000\n"}) {
        SCOPED_TRACE(body);
        GameClock::ResetState();
        GameClock::OnServerTimeBack(body, true);
        EXPECT_TRUE(GameClock::ServerTimeSuccess);
        EXPECT_FALSE(GameClock::ServerTimeFaild);
        EXPECT_EQ(GameClock::ClockText(), "2021-01-01 08:00:00.000");
    }
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "当前时间戳: 1609459200000"));
    GameClock::OnServerTimeBack("1609459200123", true);  // every reply resets the fields
    EXPECT_EQ(GameClock::ClockText(), "2021-01-01 08:00:00.123");
}

TEST_F(GameClockTest, BodiesThatAreNoTimestampFailInsteadOfSetting1970) {
    const char* bodies[] = {"", "abc", "0", "-5", "12.5", "\"\"", "1e300", "nan"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        // Without this reset the failure flag of the previous body would let the next one pass
        // unchecked.
        GameClock::ResetState();
        GameClock::OnServerTimeBack(body, true);
        EXPECT_TRUE(GameClock::ServerTimeFaild);
        EXPECT_FALSE(GameClock::ServerTimeSuccess);
        EXPECT_EQ(GameClock::year, 0);
    }
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "服务器时间无法识别: abc"));
}

TEST_F(GameClockTest, FailedRequestKeepsTheFieldsAndBothFlagsStaySet) {
    GameClock::OnServerTimeBack("1609459200000", true);
    GameClock::OnServerTimeBack("Cannot connect to destination host", false);
    // The flags are not opposites: a failure sets its own without clearing an earlier success, and
    // the last good time stays in the fields.
    EXPECT_TRUE(GameClock::ServerTimeSuccess);
    EXPECT_TRUE(GameClock::ServerTimeFaild);
    EXPECT_EQ(GameClock::ClockText(), "2021-01-01 08:00:00.000");
}

TEST_F(GameClockTest, BeforeTheServerTimeTheGameTimeIsTheEpochDate) {
    // The year field is 0 at this point, yet the text shows the epoch date and not a year 0.
    EXPECT_EQ(GameClock::ClockText(), "1970-01-01 00:00:00.000");
}

// At scale 2 the real second holds two game seconds, so twice as many fixed steps run and each has
// to add half as much.
TEST_F(GameClockTest, FixedStepsKeepRealTimePaceAtEveryTimeScale) {
    struct Case {
        float scale;
        int expectMs;  // gained over one second of real (unscaled) frames
    };
    // 1: 50 steps of 20 ms; 2: 100 steps of 10 ms; 0.5: 25 steps of 40 ms; 0: no steps.
    const Case cases[] = {{1.0f, 1000}, {2.0f, 1000}, {0.5f, 1000}, {0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        engine_.reset();  // engines nest: the old one goes first
        engine_ = std::make_unique<engine::Engine>();
        RunningClock(2021, 1, 1, 8, 0, 0, 0);
        engine::Time::SetTimeScale(c.scale);
        engine_->RunFrames(60);
        // Both fields are summed because a full second carries over, leaving second at 1 and
        // millisecond at 0.
        EXPECT_EQ(GameClock::second * 1000 + GameClock::millisecond, c.expectMs);
    }
}

// The calls build on each other, so each expected text includes the steps before it. A scale of
// zero or below adds nothing; 0.25 adds 20 / 0.25 = 80 ms.
TEST_F(GameClockTest, AdvanceAtTinyOrNonPositiveScalesNeverDividesByZero) {
    SetClock(2021, 1, 1, 0, 0, 0, 0);
    GameClock::Advance(0.0f);
    GameClock::Advance(-1.0f);
    EXPECT_EQ(GameClock::ClockText(), "2021-01-01 00:00:00.000");
    GameClock::Advance(0.25f);
    EXPECT_EQ(GameClock::ClockText(), "2021-01-01 00:00:00.080");
    // 20 / 1e-12 would be 2e13 ms, far above the 86,400,000 ms of a day, so the date moves by one
    // and the time of day stays.
    GameClock::Advance(1e-12f);  // capped at one day per step
    EXPECT_EQ(GameClock::ClockText(), "2021-01-02 00:00:00.080");
    GameClock::Advance(3.0f);  // the whole-number rule: 20 / 3 = 6
    // 80 ms from before plus 6.
    EXPECT_EQ(GameClock::millisecond, 86);
}

TEST_F(GameClockTest, OneStepCarriesAcrossMonthAndYearEnds) {
    struct Case {
        int y, mo, d;
        const char* after;
    };
    // 2020 is a leap year, while 2100 is not, being divisible by 100 but not by 400. January 30
    // checks a day carry that stays within its month.
    const Case cases[] = {
        {2021, 2, 28, "2021-03-01 00:00:00.010"}, {2020, 2, 28, "2020-02-29 00:00:00.010"},
        {2020, 2, 29, "2020-03-01 00:00:00.010"}, {2021, 12, 31, "2022-01-01 00:00:00.010"},
        {2021, 4, 30, "2021-05-01 00:00:00.010"}, {2021, 1, 30, "2021-01-31 00:00:00.010"},
        {2100, 2, 28, "2100-03-01 00:00:00.010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        // A 20 ms step from .990 gives 1010 ms: one second carries through minute, hour and day,
        // and 10 ms remain.
        SetClock(c.y, c.mo, c.d, 23, 59, 59, 990);
        GameClock::Advance(1.0f);
        EXPECT_EQ(GameClock::ClockText(), c.after);
    }
}

// One zone gives two offsets here, so an offset fixed once, or taken from today's date, would put
// one of the two readings an hour off.
TEST_F(GameClockTest, ServerTimeIsReadWithTheZoneRulesAtThatInstant) {
    SetZone("Europe/Berlin");
    GameClock::OnServerTimeBack("1625097600000", true);  // 2021-07-01 00:00 UTC: summer time, UTC+2
    EXPECT_EQ(GameClock::ClockText(), "2021-07-01 02:00:00.000");
    GameClock::OnServerTimeBack("1609459200000", true);  // 2021-01-01 00:00 UTC: winter time, UTC+1
    EXPECT_EQ(GameClock::ClockText(), "2021-01-01 01:00:00.000");
}

TEST_F(GameClockTest, InitAsksTheEmbeddedServerAndSetsTheClock) {
    host::GameServer server;
    ASSERT_TRUE(server.SetServerTime("2021-01-01 08:00:00"));
    ASSERT_TRUE(server.Start());
    GameClock::Init();
    engine::GameObject* go = engine::GameObject::Find("GameClock");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->persistent());
    // Waiting for either flag ends the loop at once on a failure instead of stepping through all
    // the frames.
    ASSERT_TRUE(StepUntil([] { return GameClock::ServerTimeSuccess || GameClock::ServerTimeFaild; }));
    EXPECT_TRUE(GameClock::ServerTimeSuccess);
    EXPECT_EQ(GameClock::year, 2021);
    EXPECT_EQ(GameClock::month, 1);
    EXPECT_EQ(GameClock::day, 1);
    EXPECT_EQ(GameClock::hour, 8);
    // A bound rather than an exact value leaves room for time that passes before the reply is
    // read.
    EXPECT_LT(GameClock::minute, 2);
}

TEST_F(GameClockTest, NoServerOrErrorStatusFailsAndARetryCanStillSucceed) {
    GameClock::Init();  // no server anywhere: an empty base address
    ASSERT_TRUE(StepUntil([] { return GameClock::ServerTimeFaild; }));
    EXPECT_FALSE(GameClock::ServerTimeSuccess);

    host::GameServer server;
    ASSERT_TRUE(server.SetServerTime("2021-06-15 12:00:00"));
    ASSERT_TRUE(server.Start());
    host::GameServer::SetBaseUrlOverride(server.url() + "/wrong");  // 404
    GameClock::CheckServerTime();
    // The failure flag is still set from the first attempt, so it can't signal this second
    // failure; the logged status does.
    ASSERT_TRUE(StepUntil([] { return engine::Log::Contains(engine::LogLevel::Error, "404"); }));
    EXPECT_FALSE(GameClock::ServerTimeSuccess);

    host::GameServer::SetBaseUrlOverride("");  // the embedded server
    GameClock::CheckServerTime();
    ASSERT_TRUE(StepUntil([] { return GameClock::ServerTimeSuccess; }));
    // A later success does not clear the failure flag, so ServerTimeSuccess is the one that tells
    // whether a time is known.
    EXPECT_TRUE(GameClock::ServerTimeFaild);
    EXPECT_EQ(GameClock::month, 6);
    EXPECT_EQ(GameClock::day, 15);
}

TEST_F(GameClockTest, SecondRoutineAddsWholeSecondsAndPausesTheFixedStepAdvance) {
    RunningClock(2021, 1, 1, 8, 0, 0, 500);
    // The routine counts from mServerTime and not from the separate fields, so both are given the
    // same instant.
    GameClock::mServerTime = TimeExtension::MakeDateTime(2021, 1, 1, 8, 0, 0, 500);
    auto* clock = engine::GameObject::Find("GameClock")->GetComponent<GameClock>();
    clock->StartRunGameClock();
    EXPECT_TRUE(clock->clockRoutineRunning());
    // One frame more than a second's worth, so that the one-second wait has surely ended.
    engine_->RunFrames(61);
    // The start had 500 ms, but the routine writes whole seconds, giving .000. Had the fixed steps
    // gone on adding their 20 ms as well, the text would not match.
    EXPECT_EQ(GameClock::ClockText(), "2021-01-01 08:00:01.000");
    clock->StartRunGameClock();  // a restart replaces the running routine
    engine_->RunFrames(61);
    EXPECT_EQ(GameClock::ClockText(),
              "2021-01-01 08:00:01.000");  // restarted from mServerTime, plus one second
    // Deactivating the object ends the routine without an explicit stop.
    clock->gameObject()->SetActive(false);
    EXPECT_FALSE(clock->clockRoutineRunning());
}

}  // namespace
