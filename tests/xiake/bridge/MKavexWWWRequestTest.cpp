/*
 * Runs MKavexWWWRequest against a local GameServer over real HTTP and checks that a request hands
 * its callback one result, logs it and then removes its own game object. Nothing advances by
 * itself: a test starts a request, then steps the engine by hand until the Reply it passed to
 * Record shows a call. The answer is produced on a worker in real time, so StepUntil mixes frames
 * with short sleeps, and CountObjects then tells what is left in the scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "host/GameServer.h"
#include "xiake/bridge/MKavexWWWRequest.h"

namespace {

// What a callback delivered. The counter tells a missing call (0) from a repeated one (2), which
// the text and the flag alone would not show.
struct Reply {
    int calls = 0;
    std::string text;
    bool ok = false;
};

class MKavexWWWRequestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Settings::SetRoot(engine::Json::object());
        engine::Log::Clear();
        // Instance is static and outlives a test, so it must not go on referring to an object of
        // the previous test's engine.
        MKavexWWWRequest::Instance.Reset();
        ASSERT_TRUE(server_.SetServerTime("2021-01-01 08:00:00"));
        ASSERT_TRUE(server_.Start());
    }
    void TearDown() override {
        // Http is static too; it is shut down while the engine whose objects wait for answers
        // still exists. server_ goes later, with the fixture.
        engine::Http::Shutdown();
        engine_.reset();
    }

    // The callback keeps a reference to r, so the Reply must live until the request has answered;
    // tests wait for calls > 0 before they let it go.
    MKavexWWWRequest::Callback Record(Reply& r) {
        return [&r](const std::string& text, bool ok) {
            ++r.calls;
            r.text = text;
            r.ok = ok;
        };
    }
    // Bounded: frames step while the worker answers in real time.
    bool StepUntil(const std::function<bool()>& done) {
        // 5000 rounds of at least 1 ms each: a lost answer ends the wait after some 5 seconds of
        // real time, or about 83 seconds of engine time.
        for (int i = 0; i < 5000 && !done(); ++i) {
            engine_->Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so that an answer delivered by the very last step still counts.
        return done();
    }
    size_t CountObjects(const std::string& name) const {
        size_t n = 0;
        for (auto* root : engine_->Roots()) n += root->name() == name ? 1 : 0;
        return n;
    }

    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    host::GameServer server_;
};

TEST_F(MKavexWWWRequestTest, BodyComesBackOnceAndIsLogged) {
    MKavexWWWRequest* req = MKavexWWWRequest::AutoInit();
    EXPECT_EQ(MKavexWWWRequest::Instance.Get(), req);
    EXPECT_EQ(req->gameObject()->name(), "KavixWWW");
    EXPECT_TRUE(req->gameObject()->persistent());
    Reply r;
    MKavexWWWRequest::Instance->GetWWW(server_.url() + host::GameServer::kTimePath, Record(r));
    // The callback does not run inside GetWWW; it takes a later frame.
    EXPECT_EQ(r.calls, 0);
    ASSERT_TRUE(StepUntil([&] { return r.calls > 0; }));
    // Extra frames give a wrong second call the chance to show up before the count is checked.
    engine_->RunFrames(3);
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, r.text));
}

TEST_F(MKavexWWWRequestTest, ErrorStatusAndNoServerFailWithTheErrorTextLogged) {
    // Three ways to fail: an error status from a running server, an address where no server
    // answers, and an empty address.
    const std::string urls[] = {server_.url() + "/api/apps/game/none.action", "http://127.0.0.1:1/x", ""};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        engine::Log::Clear();
        Reply r;
        MKavexWWWRequest::AutoInit()->GetWWW(url, Record(r));
        ASSERT_TRUE(StepUntil([&] { return r.calls > 0; }));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.text.empty());
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, r.text));
    }
}

TEST_F(MKavexWWWRequestTest, TwoRequestsRunOnTwoObjectsAndCallBackIndependently) {
    Reply a, b;
    MKavexWWWRequest::AutoInit();
    MKavexWWWRequest::Instance->GetWWW(server_.url() + host::GameServer::kTimePath, Record(a));
    // A new AutoInit makes a second object and moves Instance to it, while the first request goes
    // on alone on its own object.
    MKavexWWWRequest::AutoInit();
    MKavexWWWRequest::Instance->GetWWW(server_.url() + "/missing", Record(b));
    EXPECT_EQ(CountObjects("KavixWWW"), 2u);
    ASSERT_TRUE(StepUntil([&] { return a.calls > 0 && b.calls > 0; }));
    engine_->RunFrames(3);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_TRUE(a.ok);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(CountObjects("KavixWWW"), 0u) << "each object goes once its callback has run";
}

// Offline, the start page asks again every second: no request may leave its object behind.
TEST_F(MKavexWWWRequestTest, RetriesOfflineLeaveNoObjectsBehindAndLogOnlyAPrefixOfTheAnswer) {
    engine::Http::SetOffline(true);
    int answered = 0;
    for (int i = 0; i < 50; ++i) {
        // Offline, two frames are enough for the failure to be delivered and the object to go, so
        // 50 rounds give 50 calls and 0 objects.
        MKavexWWWRequest::AutoInit()->GetWWW("http://127.0.0.1:1/t",
                                             [&](const std::string&, bool) { ++answered; });
        engine_->RunFrames(2);
    }
    engine::Http::SetOffline(false);
    EXPECT_EQ(answered, 50);
    EXPECT_EQ(CountObjects("KavixWWW"), 0u);

    server_.SetTimeReply(host::GameServer::TimeReply::Huge);
    // The limit is raised to 20 MiB so that the 10 MiB reply is accepted whole instead of being
    // refused for its size.
    engine::Settings::SetRoot({{"http", {{"maxBodyBytes", 20 << 20}}}});
    Reply r;
    MKavexWWWRequest::AutoInit()->GetWWW(server_.url() + host::GameServer::kTimePath, Record(r));
    ASSERT_TRUE(StepUntil([&] { return r.calls > 0; }));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.text.size(), size_t(10) << 20) << "the caller gets the whole body";
    for (const auto& line : engine::Log::Lines()) EXPECT_LT(line.text.size(), 300u);
}

}  // namespace
