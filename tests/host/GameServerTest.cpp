/*
 * Starts the embedded game server on loopback and reads it through the engine's own HTTP client,
 * so both ends are exercised together. Replies reach their callback while the engine steps, so a
 * request is followed by frames until its result is in. Settings, the log, the base URL override
 * and the client are reached through static calls and shared between tests; the fixture therefore
 * resets them around each one. It also fixes the time zone, which lets local time texts be
 * compared with known epoch milliseconds.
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
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "host/GameServer.h"

namespace host {
namespace {

class GameServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::Clear();
        engine::Settings::SetRoot(engine::Json::object());
        GameServer::SetBaseUrlOverride("");
        // Local times are read in UTC+8, so 08:00 on 2021-01-01 is midnight UTC. tzset makes the C
        // library take up the changed variable.
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
    }
    void TearDown() override {
        // A test's own GameServer is a local of the test body and is already destroyed here, while
        // engine_ still lives.
        engine::Http::Shutdown();
        GameServer::SetBaseUrlOverride("");
        engine::Settings::SetRoot(engine::Json::object());
    }

    // What the callback received. On success text is the body, on failure the client's error
    // message; status holds the HTTP code, such as 404.
    struct Reply {
        bool done = false, ok = false;
        int status = 0;
        std::string text;
    };
    // GET through the engine's client, stepping frames (bounded) until the reply is delivered.
    Reply Fetch(const std::string& url, double timeout = 5) {
        Reply r;
        engine::Http::Get(url, timeout, [&r](const std::string& text, bool ok, int status) {
            r = {true, ok, status, text};
        });
        // The sleep gives the server and the network real time to work. 5000 rounds of at least 1
        // ms wait for 5 s or more, so a lost reply fails the test instead of hanging it.
        for (int i = 0; i < 5000 && !r.done; ++i) {
            engine_.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(r.done) << url;
        return r;
    }

    engine::Engine engine_;
};

TEST_F(GameServerTest, AnswersTheFixedLocalStartAdvancingInRealTime) {
    GameServer server;
    ASSERT_TRUE(server.SetServerTime("2021-01-01 08:00:00"));  // 1609459200000 in UTC+8
    ASSERT_TRUE(server.Start());
    EXPECT_GT(server.port(), 0);
    EXPECT_EQ(server.url(), "http://127.0.0.1:" + std::to_string(server.port()));
    const Reply r = Fetch(server.url() + GameServer::kTimePath);
    ASSERT_TRUE(r.ok) << r.text;
    const long long ms = std::atoll(r.text.c_str());
    EXPECT_GE(ms, 1609459200000LL);
    EXPECT_LT(ms, 1609459200000LL + 60000);  // a generous bound for a slow machine
    // atoll stops at the first character that is no digit, so printing the number again and
    // comparing exposes anything extra around it.
    EXPECT_EQ(r.text, std::to_string(ms));   // plain digits, nothing else
}

TEST_F(GameServerTest, RealTimeByDefault) {
    GameServer server;
    const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // Read after `before`, so a server on the system clock cannot give a smaller value.
    const int64_t now = server.NowMillis();
    EXPECT_GE(now, before);
    EXPECT_LT(now, before + 60000);
    ASSERT_TRUE(server.SetServerTime("2030-06-01 12:00:00"));
    server.UseRealTime();
    EXPECT_LT(server.NowMillis(), before + 60000);
}

TEST_F(GameServerTest, ServesTheAvatarAndNothingElse) {
    GameServer server;
    ASSERT_TRUE(server.Start());
    const Reply avatar = Fetch(server.url() + GameServer::kAvatarPath);
    ASSERT_TRUE(avatar.ok);
    // A PNG file begins with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(avatar.text.substr(1, 3), "PNG");
    const Reply other = Fetch(server.url() + "/api/apps/game/other.action");
    EXPECT_FALSE(other.ok);
    EXPECT_EQ(other.status, 404);
}

TEST_F(GameServerTest, StopsCleanlyAndStartsAgain) {
    GameServer server;
    ASSERT_TRUE(server.Start());
    EXPECT_FALSE(server.Start());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "already runs"));
    // Kept from before Stop, so the old address can be tried once the server no longer listens
    // there.
    const std::string url = server.url() + GameServer::kTimePath;
    server.Stop();
    EXPECT_FALSE(server.running());
    EXPECT_EQ(server.url(), "");
    EXPECT_FALSE(Fetch(url).ok);
    ASSERT_TRUE(server.Start());
    // The address is asked for again, as the restarted server need not get the same port.
    EXPECT_TRUE(Fetch(server.url() + GameServer::kTimePath).ok);
}

TEST_F(GameServerTest, ParsesOnlyRealLocalTimes) {
    struct Case {
        const char* text;
        bool ok;
        int64_t millis;
    };
    // The second case is a real leap day: midnight in UTC+8 is 16:00 UTC on 28 February. The
    // rejected ones include a 29 February outside a leap year, a 31 April, hour 24, missing
    // seconds and a trailing character.
    const Case cases[] = {
        {"2021-01-01 08:00:00", true, 1609459200000LL},
        {"2020-02-29 00:00:00", true, 1582905600000LL},
        {"2021-02-29 00:00:00", false, 0},
        {"2021-04-31 10:00:00", false, 0},
        {"2021-01-01 24:00:00", false, 0},
        {"2021-01-01 08:00", false, 0},
        {"2021-01-01 08:00:00x", false, 0},
        {"", false, 0},
        {"tomorrow", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int64_t ms = -1;
        EXPECT_EQ(GameServer::ParseLocalTime(c.text, ms), c.ok);
        // The output is compared for accepted texts alone; what a rejected text leaves in ms is
        // not fixed here.
        if (c.ok) {
            EXPECT_EQ(ms, c.millis);
        }
    }
    GameServer server;
    EXPECT_FALSE(server.SetServerTime("2021-13-01 00:00:00"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "server time is not"));
}

TEST_F(GameServerTest, GameBaseUrlPrefersOverrideThenSettingThenEmbeddedServer) {
    EXPECT_EQ(GameServer::GameBaseUrl(), "");
    GameServer server;
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(GameServer::GameBaseUrl(), server.url());
    engine::Settings::SetRoot(engine::Json::parse(R"({"server": {"baseUrl": "https://time.example.com/"}})"));
    // The trailing slash of the configured address is gone from the result, and likewise for the
    // override below.
    EXPECT_EQ(GameServer::GameBaseUrl(), "https://time.example.com");
    GameServer::SetBaseUrlOverride("http://10.0.0.2:8080/");
    EXPECT_EQ(GameServer::GameBaseUrl(), "http://10.0.0.2:8080");
    // Both higher-ranking sources are reset before Stop, so the last check depends on the stopped
    // server alone.
    GameServer::SetBaseUrlOverride("");
    engine::Settings::SetRoot(engine::Json::object());
    server.Stop();
    EXPECT_EQ(GameServer::GameBaseUrl(), "");
}

// Against the embedded server told to misbehave: a body that never ends fails at the request's deadline (the
// read time-out alone would wait for ever, as bytes keep coming), and a body above the cap fails at once.
TEST_F(GameServerTest, ANeverEndingOrOversizedTimeReplyFailsWithinTheDeadline) {
    GameServer server;
    ASSERT_TRUE(server.Start());
    const std::string url = server.url() + GameServer::kTimePath;

    server.SetTimeReply(GameServer::TimeReply::Endless);
    const auto start = std::chrono::steady_clock::now();
    Reply endless = Fetch(url, 0.5);
    EXPECT_FALSE(endless.ok);
    EXPECT_EQ(endless.text, "Request timeout: no complete answer within 0.5 s");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    server.SetTimeReply(GameServer::TimeReply::Huge);
    // The body is 10 MiB (10485760 bytes), ten times the cap of 1048576 named in the error.
    Reply huge = Fetch(url);
    EXPECT_FALSE(huge.ok);
    EXPECT_EQ(huge.text, "Reply body larger than 1048576 bytes");
    // 20 << 20 is 20971520 bytes, so the same body now fits. The new cap applies to the next
    // request without restarting anything.
    engine::Settings::SetRoot({{"http", {{"maxBodyBytes", 20 << 20}}}});
    Reply allowed = Fetch(url);
    EXPECT_TRUE(allowed.ok);
    EXPECT_EQ(allowed.text.size(), size_t(10) << 20);

    // The headless runner's lockstep waits for an answer, but no longer than the deadline.
    server.SetTimeReply(GameServer::TimeReply::Endless);
    engine::Http::SetLockstep(true);
    Reply late;
    engine::Http::Get(url, 0.3, [&late](const std::string& text, bool ok, int status) {
        late = {true, ok, status, text};
    });
    // One step must be enough here: in lockstep it waits until the request has ended, which the
    // 0.3 s deadline forces.
    engine_.Step(1.0 / 60.0);
    // Turned off before the later Fetch, which polls over many frames.
    engine::Http::SetLockstep(false);
    EXPECT_TRUE(late.done) << "delivered in the frame after the request";
    EXPECT_FALSE(late.ok);

    server.SetTimeReply(GameServer::TimeReply::Normal);
    EXPECT_TRUE(Fetch(url).ok) << "the server and the client are fine afterwards";
    server.Stop();  // with an endless body still being written, stopping must not hang
}

}  // namespace
}  // namespace host
