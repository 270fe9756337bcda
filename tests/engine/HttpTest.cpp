/*
 * Sends Http::Get requests to real servers on the loopback address and checks what reaches the
 * callback, on which thread and at what point of the frame. Requests are worked on in real time
 * away from the main thread, but results are handed over only when the engine steps, so most tests
 * call StepUntil to run frames until a condition holds. Record stores each delivery in a Result,
 * and Gate lets a test hold back a server's reply. Settings and the offline switch outlive an
 * engine, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace engine {
namespace {

// A loopback server for one test. Handlers run on its own threads.
template <class Server = httplib::Server>
class TestServer {
  public:
    // The arguments go to the server's constructor: none for plain HTTP, the certificate and key
    // paths for SSLServer.
    template <class... A>
    explicit TestServer(A&&... args) : server_(std::forward<A>(args)...) {}
    // A std::thread that is still joinable when destroyed ends the program, so the server has to
    // be stopped and joined first.
    ~TestServer() { Stop(); }

    Server& server() { return server_; }
    void Start() {
        // The system picks a free port, and it is bound before the thread starts, so Url() is
        // right as soon as this returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // A failed ASSERT returns from Start only; the calling test is marked as failed but goes
        // on.
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Bounded at 5000 waits of 1 ms, so a server that does not come up fails the check below
        // instead of hanging the test.
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(server_.is_running());
    }
    void Stop() {
        // Makes a second call harmless, and also covers a server that was never started.
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }
    // Only useful after Start, because the port is 0 before that.
    std::string Url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    Server server_;
    std::thread thread_;
    int port_ = 0;
};

// Counts Update calls, so a test can tell whether a delivery came before this frame's Update.
class UpdateCounter : public Component {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

// The starting values of -1 cannot be mistaken for a delivery: a request that got no HTTP reply
// reports status 0. Counting the calls shows a callback that runs twice.
struct Result {
    bool called = false;
    int calls = 0;
    std::string text;
    bool ok = false;
    int status = -1;
    int64_t frame = -1;
    int updatesBefore = -1;
    std::thread::id thread;
};

// A gate a handler waits on until the test opens it (or a bound passes), so a request can be held in flight.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    // Atomic, because tests poll it without taking the mutex; open is read and written under m.
    std::atomic<bool> entered{false};
    void Wait() {
        // Set before blocking, so a test that sees it knows the request has reached the handler.
        entered = true;
        std::unique_lock<std::mutex> lock(m);
        // The condition is checked before sleeping, so a gate opened earlier lets the handler
        // through at once. The 10 s bound frees the server thread even if a test ends without
        // opening it.
        cv.wait_for(lock, std::chrono::seconds(10), [this] { return open; });
    }
    void Open() {
        {
            // Changing open under the lock keeps the notification from falling between the
            // waiter's check and its sleep, where it would be lost.
            std::lock_guard<std::mutex> lock(m);
            open = true;
        }
        cv.notify_all();
    }
};

class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An empty root means that nothing is configured, so the defaults apply, such as the body
        // limit of 1 MiB.
        Settings::SetRoot(Json::object());
        Http::SetOffline(false);
        engine_ = std::make_unique<Engine>();
        counter_ = GameObject::Create("counter")->AddComponent<UpdateCounter>();
    }
    void TearDown() override {
        // Comes first because callbacks refer to Results on the stack of the finished test body; a
        // request still open must not deliver into them.
        Http::Shutdown();
        engine_.reset();
        Http::SetOffline(false);
        Settings::SetRoot(Json::object());
    }

    // The callback keeps a reference to r, so the Result has to outlive the request or its
    // cancelling.
    Http::Callback Record(Result& r) {
        return [this, &r](const std::string& text, bool ok, int status) {
            r.called = true;
            ++r.calls;
            r.text = text;
            r.ok = ok;
            r.status = status;
            r.frame = Time::frameCount();
            // Read at the moment of delivery, which places the callback before or after this
            // frame's Update.
            r.updatesBefore = counter_->updates;
            r.thread = std::this_thread::get_id();
        };
    }

    // Steps frames until `done` holds; the worker runs in real time, so each frame yields a little. Bounded.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames; ++i) {
            // Checked before stepping, so a condition that already holds costs no frame.
            if (done()) return true;
            engine_->Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::unique_ptr<Engine> engine_;
    UpdateCounter* counter_ = nullptr;
};

TEST_F(HttpTest, DeliversBodyOnMainThreadAtFrameStartBeforeUpdate) {
    TestServer<> srv;
    srv.server().Get("/t", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("1609459200000", "text/plain");
    });
    srv.Start();
    Result r;
    Http::Get(srv.Url("/t"), 5, Record(r));
    EXPECT_FALSE(r.called);  // never inside the call
    // A request counts as pending until its callback has been called.
    EXPECT_EQ(Http::PendingCount(), 1u);
    ASSERT_TRUE(StepUntil([&] { return r.called; }));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.text, "1609459200000");
    // The callback runs on the thread that steps the engine, not on the one that did the transfer.
    EXPECT_EQ(r.thread, std::this_thread::get_id());
    // Delivered at the start of frame N: Update has run in frames 1 .. N-1 only.
    EXPECT_EQ(r.updatesBefore, r.frame - 1);
    EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpTest, BodiesAndStatusesMapToSuccessAndFailure) {
    // On success text is the body exactly as sent, quotes included. On an error status it is the
    // status line, and a body such as "not here" is dropped.
    struct Case {
        const char* path;
        int status;
        const char* body;
        bool ok;
        const char* text;
    };
    const Case cases[] = {
        {"/quoted", 200, "\"1609459200000\"", true, "\"1609459200000\""},
        {"/empty", 200, "", true, ""},
        {"/missing", 404, "not here", false, "HTTP/1.1 404 Not Found"},
        {"/broken", 500, "oops", false, "HTTP/1.1 500 Internal Server Error"},
        {"/teapot", 418, "", false, "HTTP/1.1 418"},
    };
    TestServer<> srv;
    for (const Case& c : cases) {
        // The case is captured by value, because the handler runs later on a server thread.
        srv.server().Get(c.path, [c](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.body, "text/plain");
        });
    }
    srv.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Result r;
        Http::Get(srv.Url(c.path), 5, Record(r));
        ASSERT_TRUE(StepUntil([&] { return r.called; }));
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.text, c.text);
    }
}

TEST_F(HttpTest, ARequestsOwnBodyCapStopsALongerBodyKeepsOneAtTheCapAndReplacesTheSetting) {
    TestServer<> srv;
    srv.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        // 3u << 20 is 3 MiB. It lies above the 2 MiB limit of the first request and below the 4
        // MiB limit of the third.
        res.set_content(std::string(3u << 20, 'x'), "application/octet-stream");
    });
    srv.server().Get("/exact", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(1000, 'y'), "application/octet-stream");
    });
    srv.Start();
    Result big, exact, larger;
    Http::Get(srv.Url("/big"), 5, Record(big), 2u << 20);
    // The limit is inclusive: a body of exactly 1000 bytes passes.
    Http::Get(srv.Url("/exact"), 5, Record(exact), 1000);
    Http::Get(srv.Url("/big"), 5, Record(larger), 4u << 20);  // above the 1 MiB default
    ASSERT_TRUE(StepUntil([&] { return big.called && exact.called && larger.called; }));
    EXPECT_FALSE(big.ok);
    // The message names the limit, 2u << 20 or 2097152, not the size of the body.
    EXPECT_EQ(big.text, "Reply body larger than 2097152 bytes");
    EXPECT_TRUE(exact.ok);
    EXPECT_EQ(exact.text.size(), 1000u);
    EXPECT_TRUE(larger.ok);
    EXPECT_EQ(larger.text.size(), 3u << 20);
}

TEST_F(HttpTest, NoServerAndBadUrlsFailWithoutStatus) {
    // A port that was just free: nothing listens there now.
    std::string closedUrl;
    {
        TestServer<> srv;
        srv.Start();
        closedUrl = srv.Url("/t");
    }
    // After the refused connection come malformed addresses: an empty one, one without scheme and
    // host, a scheme other than HTTP, an empty host and a space in the path.
    const std::string urls[] = {closedUrl,
                                "",
                                "/api/apps/game/timestamp.action",
                                "ftp://127.0.0.1/x",
                                "http:///nohost",
                                "http://127.0.0.1:1/a b"};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        Result r;
        Http::Get(url, 5, Record(r));
        // Even an address that can be rejected at once must not call back inside Get, so callers
        // can rely on one order of events.
        EXPECT_FALSE(r.called);
        ASSERT_TRUE(StepUntil([&] { return r.called; }));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(r.text.empty());
        EXPECT_EQ(r.calls, 1);
    }
}

TEST_F(HttpTest, OfflineFailsWithoutReachingTheServer) {
    // Atomic, because the handler counts on a server thread while the test reads.
    std::atomic<int> hits{0};
    TestServer<> srv;
    srv.server().Get("/t", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("x", "text/plain");
    });
    srv.Start();
    Http::SetOffline(true);
    Result r;
    Http::Get(srv.Url("/t"), 5, Record(r));
    // A single step is enough, since no network is involved.
    engine_->Step(1.0 / 60.0);
    ASSERT_TRUE(r.called);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(hits.load(), 0);

    // The same server answers once the switch is off, which shows that the zero hits came from the
    // switch and not from a broken server.
    Http::SetOffline(false);
    Result again;
    Http::Get(srv.Url("/t"), 5, Record(again));
    ASSERT_TRUE(StepUntil([&] { return again.called; }));
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(hits.load(), 1);
}

TEST_F(HttpTest, SlowServerTimesOut) {
    // Declared before the server, so it is destroyed after the server's threads have been joined;
    // the handler uses it by reference. The other tests with a gate depend on the same order.
    Gate gate;
    TestServer<> srv;
    srv.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content("late", "text/plain");
    });
    srv.Start();
    Result r;
    Http::Get(srv.Url("/slow"), 0.2, Record(r));
    const bool delivered = StepUntil([&] { return r.called; });
    // Opened before the result is asserted: a failed ASSERT returns at once, and stopping the
    // server would then wait for the blocked handler.
    gate.Open();
    ASSERT_TRUE(delivered);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
}

TEST_F(HttpTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    // Offline requests need no server, so both results are ready for the same step. The second
    // callback must arrive although the first one throws.
    Http::SetOffline(true);
    Http::Get("http://127.0.0.1:1/t", 5,
              [](const std::string&, bool, int) { throw std::runtime_error("bad cb"); });
    Result r;
    Http::Get("http://127.0.0.1:1/t", 5, Record(r));
    const int updates = counter_->updates;
    engine_->Step(1.0 / 60.0);
    EXPECT_TRUE(r.called);
    EXPECT_EQ(counter_->updates, updates + 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "HTTP callback threw: bad cb"));
}

TEST_F(HttpTest, AChunkedBodyPastTheCapFailsWithoutBeingReadToItsEnd) {
    std::atomic<int> chunks{0};
    TestServer<> srv;
    srv.server().Get("/big", [&](const httplib::Request&, httplib::Response& res) {
        // A chunked reply does not announce its length, so the limit can only be applied while the
        // body is being read.
        res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
            ++chunks;
            const std::string piece(64 * 1024, '7');
            // Returning false ends the reply. Without a limit on the client's side, up to 999
            // pieces of 64 KiB would go out, about 62 MiB.
            return chunks < 1000 && sink.write(piece.data(), piece.size());
        });
    });
    srv.Start();
    // The limit comes from the settings here, since the request passes none. Two pieces make
    // 131072 bytes and already exceed it.
    Settings::SetRoot({{"http", {{"maxBodyBytes", 100000}}}});
    Result r;
    Http::Get(srv.Url("/big"), 5, Record(r));
    ASSERT_TRUE(StepUntil([&] { return r.called; }));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.text, "Reply body larger than 100000 bytes");
    // Fewer than 1000 calls show that the client gave up before the server had finished.
    EXPECT_LT(chunks.load(), 1000);
}

TEST_F(HttpTest, TwoRequestsEachDeliverOnce) {
    TestServer<> srv;
    // The reply repeats the number from the path, so a mix-up of the two requests would show in
    // the text.
    srv.server().Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.matches[1].str(), "text/plain");
    });
    srv.Start();
    Result a, b;
    Http::Get(srv.Url("/n/1"), 5, Record(a));
    Http::Get(srv.Url("/n/2"), 5, Record(b));
    ASSERT_TRUE(StepUntil([&] { return a.called && b.called; }));
    // Extra frames after both deliveries would bring out a repeated one.
    engine_->RunFrames(5);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(a.text, "1");
    EXPECT_EQ(b.text, "2");
}

TEST_F(HttpTest, EngineDestroyedInFlightNeverCallsBack) {
    Gate gate;
    TestServer<> srv;
    srv.server().Get("/hold", [&](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content("late", "text/plain");
    });
    srv.Start();
    Result r;
    Http::Get(srv.Url("/hold"), 10, Record(r));
    // Waits without stepping until the handler has been entered, so the request is truly in flight
    // and not just queued.
    for (int i = 0; i < 5000 && !gate.entered; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(gate.entered.load());
    engine_->Step(1.0 / 60.0);
    // The engine goes while the worker waits for the server: the request is cancelled and joined here.
    const auto before = std::chrono::steady_clock::now();
    engine_.reset();
    const auto took = std::chrono::steady_clock::now() - before;
    // Opened only after the time was taken, so a quick end cannot be due to the server having
    // answered.
    gate.Open();
    EXPECT_FALSE(r.called);
    EXPECT_EQ(Http::PendingCount(), 0u);
    EXPECT_LT(took, std::chrono::seconds(5));  // not the 10 s time-out: the cancel reached the worker
    engine_ = std::make_unique<Engine>();      // for TearDown
}

TEST_F(HttpTest, ShutdownCancelsAndDropsCallbacks) {
    Gate gate;
    TestServer<> srv;
    srv.server().Get("/hold", [&](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content("late", "text/plain");
    });
    srv.Start();
    Result r;
    Http::Get(srv.Url("/hold"), 10, Record(r));
    for (int i = 0; i < 5000 && !gate.entered; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Http::Shutdown();
    gate.Open();
    // The engine is still alive here, unlike in the test before, so these frames would deliver any
    // callback that had been kept.
    engine_->RunFrames(5);
    EXPECT_FALSE(r.called);
    EXPECT_EQ(Http::PendingCount(), 0u);
}

// A self-signed certificate for 127.0.0.1 made by the openssl tool; the test is skipped without it.
class HttpsTest : public HttpTest {
  protected:
    void SetUp() override {
        HttpTest::SetUp();
        // An array and not a pointer to a literal, because mkdtemp writes the final name over the
        // X's.
        char tmpl[] = "/tmp/xiake-https-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // The key has no passphrase, so the server can load it unattended. The address is also
        // listed as a subject alternative name, because the test connects by IP address and not by
        // host name.
        const std::string cmd =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout " +
            dir_ + "/key.pem -out " + dir_ + "/cert.pem >/dev/null 2>&1";
        // A missing or failing tool gives a nonzero status, which leads to the skip.
        haveCert_ = std::system(cmd.c_str()) == 0;
    }
    void TearDown() override {
        HttpTest::TearDown();
        // With an error code, a failed clean-up does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string dir_;
    bool haveCert_ = false;
};

TEST_F(HttpsTest, HttpsVerifiesTheServerCertificate) {
    if (!haveCert_) GTEST_SKIP() << "openssl tool not available";
    const std::string cert = dir_ + "/cert.pem";
    TestServer<httplib::SSLServer> srv(cert.c_str(), (dir_ + "/key.pem").c_str());
    // False if the certificate or key could not be loaded, which would otherwise look like a
    // failed request.
    ASSERT_TRUE(srv.server().is_valid());
    srv.server().Get("/t", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("1609459200000", "text/plain");
    });
    srv.Start();

    // The same server is asked twice. The first request must fail, since no known authority has
    // signed the certificate.
    Result untrusted;
    Http::Get(srv.Url("/t", "https"), 5, Record(untrusted));
    ASSERT_TRUE(StepUntil([&] { return untrusted.called; }));
    EXPECT_FALSE(untrusted.ok);

    // A self-signed certificate is its own issuer, so naming it as the CA file makes it trusted.
    // The engine keeps running, so the new setting has to apply to the next request.
    Settings::SetRoot(Json{{"http", {{"caFile", cert}}}});
    Result trusted;
    Http::Get(srv.Url("/t", "https"), 5, Record(trusted));
    ASSERT_TRUE(StepUntil([&] { return trusted.called; }));
    EXPECT_TRUE(trusted.ok) << trusted.text;
    EXPECT_EQ(trusted.text, "1609459200000");
}

}  // namespace
}  // namespace engine
