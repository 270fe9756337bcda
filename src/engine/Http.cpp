/*
 * Runs each GET on its own worker thread and hands the answer back through the engine's frame
 * queue. Http::Get creates a Request shared by both sides, starts Work on it and posts a Pump,
 * which posts itself again each frame until the worker has called Finish or the deadline passes,
 * then runs the callback on the main thread. The registry holds requests until their threads are
 * joined, so Shutdown and process exit can reach them. A request's mutex is held just for short
 * state changes, never during the transfer or the callback.
 */
#include "engine/Http.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameCode.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Shared by the worker and the main thread; everything but `thread` is guarded by `m`.
struct Request {
    std::mutex m;
    std::condition_variable cv;  // signalled when done
    bool done = false;
    bool cancelled = false;
    httplib::Client* client = nullptr;  // set while the worker is inside Get, so Cancel can stop it
    std::string text;
    bool ok = false;
    int status = 0;
    Clock::time_point deadline;  // the whole request, connecting to the last byte
    double timeout = 30;
    std::thread thread;  // touched by the main thread only

    // The result fields and done change under one lock, so a reader that sees done also sees the
    // whole result. The notify comes after the unlock so that a lockstep waiter does not wake into
    // a held mutex.
    void Finish(std::string t, bool success, int st) {
        {
            std::lock_guard<std::mutex> lock(m);
            text = std::move(t);
            ok = success;
            status = st;
            done = true;
        }
        cv.notify_all();
    }
};

// The entry in running keeps a request alive until its thread is joined; destroying a joinable
// std::thread would end the process. An abandoned request is in both lists until it is reaped.
struct Registry {
    std::mutex m;
    std::vector<std::shared_ptr<Request>> running;
    std::vector<std::shared_ptr<Request>> abandoned;  // delivered at their deadline, worker still ending
    ~Registry();
};

Registry& Reg() {
    static Registry r;
    return r;
}

// These three are read and written without a lock, so they belong to the main thread; Work does
// not touch them.
bool g_offline = false;
bool g_lockstep = false;
size_t g_pending = 0;

// Only asks the worker to stop; a Join must follow. The lock keeps client valid during stop,
// because the worker clears the pointer under the same mutex before its client is destroyed.
void Cancel(Request& req) {
    std::lock_guard<std::mutex> lock(req.m);
    req.cancelled = true;
    if (req.client) req.client->stop();
}

// Main thread only. Cancelled requests end within their time-out at worst; usually at once.
void Join(const std::shared_ptr<Request>& req) {
    // Requests that failed without starting a thread are not joinable and pass straight through.
    // Callers hand in their own shared_ptr, not the element inside running, because the erase
    // compares against it while shifting elements.
    if (req->thread.joinable()) req->thread.join();
    std::lock_guard<std::mutex> lock(Reg().m);
    std::erase(Reg().running, req);
}

Registry::~Registry() {
    std::vector<std::shared_ptr<Request>> all;
    {
        std::lock_guard<std::mutex> lock(m);
        all = running;
    }
    // All are cancelled before the first join, so the workers wind down side by side and the waits
    // do not add up.
    for (auto& r : all) Cancel(*r);
    for (auto& r : all)
        if (r->thread.joinable()) r->thread.join();
}

// A status outside the table gives just the number: 418 becomes "HTTP/1.1 418". The prefix is
// fixed text, not the version the server answered with.
std::string ReasonLine(int status) {
    const char* reason = "";
    switch (status) {
        case 400:
            reason = " Bad Request";
            break;
        case 401:
            reason = " Unauthorized";
            break;
        case 403:
            reason = " Forbidden";
            break;
        case 404:
            reason = " Not Found";
            break;
        case 405:
            reason = " Method Not Allowed";
            break;
        case 408:
            reason = " Request Timeout";
            break;
        case 429:
            reason = " Too Many Requests";
            break;
        case 500:
            reason = " Internal Server Error";
            break;
        case 502:
            reason = " Bad Gateway";
            break;
        case 503:
            reason = " Service Unavailable";
            break;
        case 504:
            reason = " Gateway Timeout";
            break;
        default:
            break;
    }
    return "HTTP/1.1 " + std::to_string(status) + reason;
}

std::string ErrorText(httplib::Error e) {
    switch (e) {
        case httplib::Error::Connection:
            return "Cannot connect to destination host";
        case httplib::Error::ConnectionTimeout:
            return "Request timeout";
        case httplib::Error::Read:
            return "Receiving data failed";
        case httplib::Error::Write:
            return "Sending data failed";
        case httplib::Error::Canceled:
            return "Request canceled";
        case httplib::Error::ExceedRedirectCount:
            return "Redirect limit exceeded";
        case httplib::Error::SSLConnection:
            return "SSL connection failed";
        case httplib::Error::SSLServerVerification:
            return "SSL certificate verification failed";
        default:
            return "Request failed: " + httplib::to_string(e);
    }
}

struct Target {
    std::string schemeHostPort;  // "https://example.com:8443"
    std::string path;            // "/a/b?c=d"
};

// scheme://authority[/path][?query][#fragment]; only http and https.
bool ParseUrl(const std::string& url, Target& out) {
    const size_t sep = url.find("://");
    if (sep == std::string::npos) return false;
    std::string scheme = url.substr(0, sep);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return false;
    const size_t hostStart = sep + 3;
    size_t hostEnd = url.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos) hostEnd = url.size();
    const std::string authority = url.substr(hostStart, hostEnd - hostStart);
    if (authority.empty()) return false;
    // Rejects user info ("name@host"), blanks and control characters in the authority. The port is
    // not checked here.
    for (unsigned char c : authority)
        if (std::isspace(c) || c == '@' || c < 0x20) return false;
    std::string rest = url.substr(hostEnd);
    if (const size_t hash = rest.find('#'); hash != std::string::npos) rest.resize(hash);
    if (rest.empty() || rest[0] != '/') rest.insert(rest.begin(), '/');
    // Blanks and control characters, line breaks among them, would break up the request line, so
    // callers must percent-encode them. Bytes from 0x80 up pass.
    for (unsigned char c : rest)
        if (c <= 0x20 || c == 0x7f) return false;
    out.schemeHostPort = scheme + "://" + authority;
    out.path = std::move(rest);
    return true;
}

std::string TimeoutText(double seconds) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Request timeout: no complete answer within %g s", seconds);
    return buf;
}

// Body of the worker thread. It holds its own reference to the request and takes its settings by
// value. The deadline is read without the lock because it is fixed before the thread starts.
void Work(std::shared_ptr<Request> req, Target target, double timeout, size_t maxBody, std::string caFile) {
    httplib::Client cli(target.schemeHostPort);
    if (!cli.is_valid()) {
        req->Finish("bad URL", false, 0);
        return;
    }
    // Splits the seconds for httplib: 2.5 becomes 2 s and 500000 µs.
    const auto sec = time_t(timeout);
    const auto usec = time_t((timeout - double(sec)) * 1e6);
    cli.set_connection_timeout(sec, usec);
    cli.set_read_timeout(sec, usec);
    cli.set_write_timeout(sec, usec);
    cli.set_follow_location(true);
    cli.enable_server_certificate_verification(true);
    if (!caFile.empty()) cli.set_ca_cert_path(caFile);
    {
        // Testing the flag and publishing the client under one lock means a cancel is either seen
        // here or finds a client to stop. The fields are set directly because Finish would lock
        // the same mutex again.
        std::lock_guard<std::mutex> lock(req->m);
        if (req->cancelled) {
            req->done = true;
            req->text = "Request canceled";
            return;
        }
        req->client = &cli;
    }
    // The body is taken piece by piece: a reply larger than the cap, or one still coming at the deadline,
    // is abandoned there (httplib's own time-out only bounds each read).
    const Clock::time_point deadline = req->deadline;
    std::string body;
    int status = 0;
    bool tooLarge = false, late = false;
    httplib::Result res = cli.Get(
        target.path,
        [&](const httplib::Response& r) {
            status = r.status;
            if (r.status >= 400) return false;  // a failure whatever its body says
            // A declared length over the cap ends the transfer before any body is read. A missing
            // or non-numeric length passes, so the receiver below counts the bytes as well.
            const std::string length = r.get_header_value("Content-Length");
            if (!length.empty() && std::strtoull(length.c_str(), nullptr, 10) > maxBody) {
                tooLarge = true;
                return false;
            }
            return true;
        },
        [&](const char* data, size_t size) {
            // This test runs only when a piece arrives. With a silent server, the read time-out or
            // the pump's stop ends the call.
            if (Clock::now() > deadline) {
                late = true;
                return false;
            }
            // body never exceeds maxBody, so the unsigned subtraction cannot wrap. With a cap of
            // 10 and 8 bytes held, a piece of 3 is refused because only 2 fit.
            if (size > maxBody - body.size()) {
                tooLarge = true;
                return false;
            }
            body.append(data, size);
            return true;
        });
    {
        // The pointer must be cleared before cli goes out of scope, or a later Cancel would call
        // stop on a destroyed client.
        std::lock_guard<std::mutex> lock(req->m);
        req->client = nullptr;
    }
    // A handler that returns false also makes Get report an error, so the specific causes are
    // tested before the general one.
    if (status >= 400) {
        req->Finish(ReasonLine(status), false, status);
    } else if (tooLarge) {
        req->Finish("Reply body larger than " + std::to_string(maxBody) + " bytes", false, status);
    } else if (late) {
        req->Finish(TimeoutText(timeout), false, 0);
    } else if (!res) {
        req->Finish(ErrorText(res.error()), false, 0);
    } else {
        req->Finish(std::move(body), true, res->status);
    }
}

// Joins workers that were left running past their deadline once they have ended (main thread).
void ReapAbandoned() {
    // Works on a copy because Join takes the registry lock itself. A worker that is not done is
    // skipped, so the frame does not wait for it, and is looked at again at the next delivery.
    std::vector<std::shared_ptr<Request>> all;
    {
        std::lock_guard<std::mutex> lock(Reg().m);
        all = Reg().abandoned;
    }
    for (auto& r : all) {
        bool done = false;
        {
            std::lock_guard<std::mutex> lock(r->m);
            done = r->done;
        }
        if (!done) continue;
        Join(r);
        std::lock_guard<std::mutex> lock(Reg().m);
        std::erase(Reg().abandoned, r);
    }
}

// Owned by the pump that waits in an engine's queue. Destroyed undelivered (the engine went away), it cancels
// the request and joins the worker so that no thread outlives its purpose.
struct Delivery {
    // Pump is copied each time it posts itself, so its copies share one Delivery and the
    // destructor's clean-up and count happen once.
    std::shared_ptr<Request> req;
    Http::Callback callback;
    bool delivered = false;

    Delivery(std::shared_ptr<Request> r, Http::Callback cb) : req(std::move(r)), callback(std::move(cb)) {
        ++g_pending;
    }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    ~Delivery() {
        if (delivered) return;
        --g_pending;
        Cancel(*req);
        Join(req);
    }
};

// Runs at the start of each frame until the request is done, then delivers it.
struct Pump {
    std::shared_ptr<Delivery> delivery;
    Engine* engine;

    void operator()() const {
        Request& req = *delivery->req;
        std::string text;
        bool ok = false;
        int status = 0;
        bool cancelled = false;
        bool expired = false;
        {
            std::unique_lock<std::mutex> lock(req.m);
            // Lockstep: wait for the worker here (at most until the deadline), so the answer always lands in
            // the frame after the request.
            if (g_lockstep) req.cv.wait_until(lock, req.deadline, [&] { return req.done || req.cancelled; });
            if (!req.done && !req.cancelled) {
                if (Clock::now() < req.deadline) {
                    // The posted copy keeps the Delivery alive, so returning here cancels nothing.
                    engine->Post(*this);
                    return;
                }
                // Past the deadline with no complete answer (a server that stalls or never ends its body):
                // the request fails now; its socket is shut so the worker ends soon.
                expired = true;
                // Also stops a worker that has not yet published its client: it finds the flag set
                // and leaves without connecting.
                req.cancelled = true;
                if (req.client) req.client->stop();
                text = TimeoutText(req.timeout);
            } else {
                cancelled = req.cancelled;
                text = std::move(req.text);
                ok = req.ok;
                status = req.status;
            }
        }
        // Marked and counted before the callback runs, so PendingCount no longer includes this
        // request there and the destructor has nothing left to do.
        delivery->delivered = true;
        --g_pending;
        // An expired worker may still be ending, and joining it here would stall the frame.
        if (expired) {
            std::lock_guard<std::mutex> lock(Reg().m);
            Reg().abandoned.push_back(delivery->req);
        } else {
            Join(delivery->req);
        }
        ReapAbandoned();
        cancelled = cancelled && !expired;
        // No lock is held at this point, so the callback may start another request.
        Http::Callback cb = std::move(delivery->callback);
        if (cb && !cancelled) Guard("HTTP callback", nullptr, [&] { cb(text, ok, status); });
    }
};

}  // namespace

// Immediate failures go through the pump too, so the callback never runs inside this call. Without
// an engine there is no queue, and it never runs at all.
void Http::Get(const std::string& url, double timeoutSeconds, Callback callback, size_t maxBytes) {
    if (!Engine::HasCurrent()) {
        Log::Error("Http::Get without an engine: " + url);
        return;
    }
    Engine& eng = Engine::Current();
    auto req = std::make_shared<Request>();
    Target target;
    if (g_offline) {
        req->Finish("Cannot resolve destination host", false, 0);
    } else if (!ParseUrl(url, target)) {
        req->Finish("bad URL", false, 0);
    } else {
        // Zero, negative, NaN and infinite time-outs become 30 s. The deadline is limited to 86400
        // s ahead, which keeps the conversion to clock ticks in range.
        const double timeout = timeoutSeconds > 0 && std::isfinite(timeoutSeconds) ? timeoutSeconds : 30.0;
        req->timeout = timeout;
        req->deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(std::min(timeout, 86400.0)));
        // A positive maxBytes wins over the setting. A negative or NaN setting gives the default,
        // and 0 accepts only empty bodies. The upper limit keeps the cast to size_t defined.
        const double cap = Settings::Number("http.maxBodyBytes", double(kDefaultMaxBodyBytes));
        const size_t maxBody = maxBytes > 0 ? maxBytes
                               : cap >= 0   ? size_t(std::min(cap, 1e12))
                                            : kDefaultMaxBodyBytes;
        {
            std::lock_guard<std::mutex> lock(Reg().m);
            Reg().running.push_back(req);
        }
        req->thread =
            std::thread(Work, req, std::move(target), timeout, maxBody, Settings::String("http.caFile"));
    }
    eng.Post(Pump{std::make_shared<Delivery>(req, std::move(callback)), &eng});
}

void Http::SetOffline(bool offline) {
    g_offline = offline;
}
bool Http::offline() {
    return g_offline;
}
void Http::SetLockstep(bool on) {
    g_lockstep = on;
}
size_t Http::PendingCount() {
    return g_pending;
}

// Abandoned requests are in running as well, so this joins them before their list is cleared.
// Pumps still queued find the cancelled flag and drop their callbacks.
void Http::Shutdown() {
    std::vector<std::shared_ptr<Request>> all;
    {
        std::lock_guard<std::mutex> lock(Reg().m);
        all = Reg().running;
    }
    for (auto& r : all) Cancel(*r);
    for (auto& r : all) Join(r);
    std::lock_guard<std::mutex> lock(Reg().m);
    Reg().abandoned.clear();
}

}  // namespace engine
