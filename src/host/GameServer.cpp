/*
 * Answers HTTP requests on a listener thread that Start creates and Stop joins, and decides which
 * base address the game uses. The constructor registers the handlers once; they reach the shared
 * Impl through a plain pointer, reading the reply mode and stop flag as atomics and the time
 * source under a mutex. The time is either the system clock or a parsed local start plus the
 * steady time elapsed since it was set. The address choice rests on file-level variables that no
 * lock guards, so starting, stopping and address lookups belong on one thread.
 */
#include "host/GameServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace host {
namespace {

// A 2x2 orange picture.
constexpr unsigned char kAvatarPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
    0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x78,
    0x90, 0x60, 0xf0, 0x1f, 0x84, 0x19, 0x60, 0x0c, 0x00, 0x57, 0x54, 0x09, 0xbd, 0x87, 0x6f,
    0x22, 0x75, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// 10 * 1,048,576 = 10,485,760 bytes, built in memory for each such request.
constexpr size_t kHugeBytes = 10u << 20;

int64_t RealNowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Shared by the owner and the HTTP threads. The mutex guards fixed, startMillis and setAt, which
// only make sense together; reply and stopping are single values, so atomics are enough. The
// handlers do not touch port, so it has no guard.
struct GameServer::Impl {
    mutable std::mutex m;
    std::atomic<int> reply{int(TimeReply::Normal)};
    std::atomic<bool> stopping{false};
    bool fixed = false;
    int64_t startMillis = 0;
    // Taken from the steady clock, so that a correction of the machine's clock does not make a
    // fixed time jump.
    std::chrono::steady_clock::time_point setAt;

    httplib::Server server;
    std::thread thread;
    int port = 0;

    // With startMillis 1,000,000 and 2,500 ms passed since setAt, this gives 1,002,500.
    int64_t Now() const {
        std::lock_guard<std::mutex> lock(m);
        if (!fixed) return RealNowMillis();
        using namespace std::chrono;
        return startMillis + duration_cast<milliseconds>(steady_clock::now() - setAt).count();
    }
};

namespace {
const GameServer* g_running = nullptr;
bool g_hasOverride = false;
std::string g_override;

// Drops every trailing slash, so "a//" becomes "a"; the paths put after it begin with their own
// slash.
std::string TrimSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}
}  // namespace

// Handlers run on the server thread, which Stop joins before the Impl goes.
GameServer::GameServer() : impl_(std::make_unique<Impl>()) {
    Impl* impl = impl_.get();
    impl_->server.Get(kTimePath, [impl](const httplib::Request&, httplib::Response& res) {
        switch (TimeReply(impl->reply.load())) {
            case TimeReply::Normal:
                res.set_content(std::to_string(impl->Now()), "text/plain");
                break;
            case TimeReply::Huge:
                res.set_content(std::string(kHugeBytes, '1'), "text/plain");
                break;
            case TimeReply::Endless:
                res.set_chunked_content_provider("text/plain", [impl](size_t, httplib::DataSink& sink) {
                    // Returning false ends the body. The flag is tested on both sides of the
                    // sleep, so Stop waits for about one 50 ms step at most, and is_writable ends
                    // the body once the client has gone.
                    if (impl->stopping) return false;
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    return !impl->stopping && sink.is_writable() && sink.write("1", 1);
                });
                break;
        }
    });
    impl_->server.Get(kAvatarPath, [](const httplib::Request&, httplib::Response& res) {
        // The length is given explicitly because the picture contains zero bytes, where a plain C
        // string would end.
        res.set_content(std::string(reinterpret_cast<const char*>(kAvatarPng), sizeof(kAvatarPng)),
                        "image/png");
    });
}

GameServer::~GameServer() {
    Stop();
}

bool GameServer::Start(int port) {
    if (impl_->thread.joinable()) {
        engine::Log::Error("game server already runs on port " + std::to_string(impl_->port));
        return false;
    }
    int bound = -1;
    if (port == 0) {
        bound = impl_->server.bind_to_any_port("127.0.0.1");
    } else if (impl_->server.bind_to_port("127.0.0.1", port)) {
        bound = port;
    }
    // A failure returns before the port, the flag or the thread is touched, so the object still
    // counts as not running.
    if (bound <= 0) {
        engine::Log::Error("game server cannot bind 127.0.0.1:" + std::to_string(port));
        return false;
    }
    impl_->port = bound;
    // An earlier Stop left this true, which would end an endless body at its first step.
    impl_->stopping = false;
    Impl* impl = impl_.get();
    impl_->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    // stop() is ignored until the loop runs, so wait for it; Stop would otherwise hang.
    for (int i = 0; i < 2000 && !impl_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    g_running = this;
    engine::Log::Info("game server on " + url());
    return true;
}

void GameServer::Stop() {
    // Only the server that is registered clears the pointer, so stopping an older one does not
    // withdraw a newer one.
    if (g_running == this) g_running = nullptr;
    // Makes Stop valid before Start and when repeated, which the destructor relies on.
    if (!impl_->thread.joinable()) return;
    impl_->stopping = true;  // ends an endless body, or stop would wait for it
    impl_->server.stop();
    impl_->thread.join();
    impl_->port = 0;
}

// The thread object doubles as the running flag: joinable from Start until the join in Stop.
bool GameServer::running() const {
    return impl_->thread.joinable();
}
int GameServer::port() const {
    return impl_->port;
}
std::string GameServer::url() const {
    return running() ? "http://127.0.0.1:" + std::to_string(impl_->port) : std::string();
}

bool GameServer::SetServerTime(const std::string& localStart) {
    int64_t ms = 0;
    if (!ParseLocalTime(localStart, ms)) {
        engine::Log::Error("server time is not \"YYYY-MM-DD HH:MM:SS\" of a local time: " + localStart);
        return false;
    }
    // Parsing comes before the lock, so a bad text changes nothing. The three fields change under
    // one lock, or a request could combine the new start with the old moment.
    std::lock_guard<std::mutex> lock(impl_->m);
    impl_->fixed = true;
    impl_->startMillis = ms;
    impl_->setAt = std::chrono::steady_clock::now();
    return true;
}

void GameServer::SetTimeReply(TimeReply reply) {
    impl_->reply = int(reply);
}

// Leaves out untouched when the text is unknown.
bool GameServer::ParseTimeReply(const std::string& text, TimeReply& out) {
    if (text == "normal")
        out = TimeReply::Normal;
    else if (text == "endless")
        out = TimeReply::Endless;
    else if (text == "huge")
        out = TimeReply::Huge;
    else
        return false;
    return true;
}

void GameServer::UseRealTime() {
    std::lock_guard<std::mutex> lock(impl_->m);
    impl_->fixed = false;
}

int64_t GameServer::NowMillis() const {
    return impl_->Now();
}

void GameServer::SetBaseUrlOverride(std::string url) {
    // The emptiness is read before the text is moved away. An empty url removes the override.
    g_hasOverride = !url.empty();
    g_override = TrimSlash(std::move(url));
}

std::string GameServer::GameBaseUrl() {
    if (g_hasOverride) return g_override;
    std::string configured = engine::Settings::String("server.baseUrl");
    if (!configured.empty()) return TrimSlash(configured);
    return EmbeddedUrl();
}

std::string GameServer::EmbeddedUrl() {
    return g_running ? g_running->url() : std::string();
}

bool GameServer::ParseLocalTime(const std::string& text, int64_t& outMillis) {
    int y, mo, d, h, mi, s, used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6)
        return false;
    // %n stores how many characters were read, so trailing text is refused: 19 valid characters
    // and one more leave used at 19 against a size of 20.
    if (size_t(used) != text.size()) return false;
    // The negative tests matter because a two-character field can also read a sign, as in "-5". A
    // day of 31 passes here for any month; the comparison after mktime catches the short months.
    if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 ||
        s < 0)
        return false;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // Lets mktime find out whether daylight saving time applies at that moment.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == std::time_t(-1)) return false;
    // mktime moves impossible dates (31 April) and skipped local times; those are not valid inputs.
    if (tm.tm_year != y - 1900 || tm.tm_mon != mo - 1 || tm.tm_mday != d || tm.tm_hour != h ||
        tm.tm_min != mi)
        return false;
    // Written only on success, so a caller's value survives a bad text. Widening before the
    // multiplication keeps the product in 64 bits.
    outMillis = int64_t(t) * 1000;
    return true;
}

}  // namespace host
