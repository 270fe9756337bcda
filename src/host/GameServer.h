#pragma once
// The embedded game server of the desktop runs: an HTTP server on 127.0.0.1 only, serving on a thread of its
// own. It answers
//   GET /api/apps/game/timestamp.action   the server time in milliseconds since 1970-01-01 UTC, as plain text
//   GET /avatar.png                       a small picture, the desktop host's avatar address
// The time is the real time, or a fixed local start ("YYYY-MM-DD HH:MM:SS" in the process's time zone) that
// advances in real time from the moment it was set.
//
// Also the one place that says which server the game talks to (GameBaseUrl).
#include <cstdint>
#include <memory>
#include <string>

namespace host {

class GameServer {
  public:
    static constexpr const char* kTimePath = "/api/apps/game/timestamp.action";
    static constexpr const char* kAvatarPath = "/avatar.png";

    GameServer();
    ~GameServer();  // stops
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds 127.0.0.1:port (0: a free port) and starts serving. False, with an error line, when binding fails
    // or it already runs.
    bool Start(int port = 0);
    void Stop();
    bool running() const;
    int port() const;         // 0 when not running
    std::string url() const;  // "http://127.0.0.1:PORT", empty when not running

    // How the time request is answered: as it should be, with a body that never ends (a digit every 50 ms
    // until the client goes), or with a 10 MiB body. The last two try the game against a bad server.
    enum class TimeReply { Normal, Endless, Huge };
    void SetTimeReply(TimeReply reply);
    static bool ParseTimeReply(const std::string& text, TimeReply& out);

    // False (and the time source unchanged) when the text is not a valid local date and time.
    bool SetServerTime(const std::string& localStart);
    void UseRealTime();
    // What the time request would answer now. Thread-safe.
    int64_t NowMillis() const;

    // The base address the game puts before its paths: the override (the runner's --server) when set, else
    // the setting "server.baseUrl" when not empty, else the embedded server that runs (the last one started).
    // Empty when there is none. A trailing "/" is dropped.
    static void SetBaseUrlOverride(std::string url);
    static std::string GameBaseUrl();
    // The url() of the embedded server that runs (the last one started), empty when none does.
    static std::string EmbeddedUrl();

    // Parses "YYYY-MM-DD HH:MM:SS" as local time into milliseconds since 1970-01-01 UTC.
    static bool ParseLocalTime(const std::string& text, int64_t& outMillis);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
