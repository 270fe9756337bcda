#pragma once
// HTTP GET on a worker thread. The result is handed to the main thread and delivered at the start of a frame
// of the engine that was current when the request was made, so callbacks run where all game code runs.
//
// success is false for a failure to connect, a time-out, a bad URL, the network switched off (SetOffline) and
// for an HTTP error status (400 and above); text is then an error description ("HTTP/1.1 404 Not Found",
// "Connection", ...), otherwise the body as it came (possibly empty). status is the HTTP status, 0 without
// one.
//
// http:// and https:// are supported; https verifies the server against the system's certificates, or against
// the file named by the setting "http.caFile" when it is set.
//
// Lifetime: a request whose engine is destroyed before delivery is cancelled and its thread joined during the
// engine's destruction; its callback never runs. Shutdown cancels and joins everything still running.
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class Http {
  public:
    using Callback = std::function<void(const std::string& text, bool success, int status)>;

    // timeoutSeconds (<= 0: 30 s) is the deadline of the whole request, from connecting to the last byte of
    // the body: past it the request fails ("Request timeout: ..."), whatever the server still sends. A body
    // larger than the setting "http.maxBodyBytes" (default 1 MiB) is a failure too ("Reply body larger than
    // N bytes"); it is not read further; maxBytes > 0 sets another cap for this request. The body of an HTTP
    // error status is not read.
    static void Get(const std::string& url, double timeoutSeconds, Callback callback, size_t maxBytes = 0);
    static constexpr size_t kDefaultMaxBodyBytes = 1u << 20;

    // A switched-off network: every new request fails (delivered in the next frame, no thread).
    static void SetOffline(bool offline);
    static bool offline();
    // Lockstep (the headless runner): the start of the frame after a request waits for its answer (at most
    // its time-out), so runs with the same inputs see answers in the same frames.
    static void SetLockstep(bool on);

    // Requests started and not yet delivered or abandoned.
    static size_t PendingCount();
    // Cancels every running request and joins its thread; their callbacks never run.
    static void Shutdown();
};

}  // namespace engine
