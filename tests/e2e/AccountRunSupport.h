#pragma once
// What the account, withdrawal and task runs share: reading the dump (host calls, analytics, toasts, texts),
// editing a saved record between runs as the game's own save store would, seeding the desktop host's reward
// server, and a time server that is down for its first requests.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "E2eSupport.h"
#include "engine/Json.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"

namespace account_e2e {

using engine::Json;

inline Json Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

inline size_t Calls(const Json& dump, const std::string& method) {
    size_t n = 0;
    for (const Json& e : dump["host"])
        if (e.contains("call") && e["call"] == method) ++n;
    return n;
}

// Account answers in order: "METHOD TEXT".
inline std::vector<std::string> AccountAnswers(const Json& dump) {
    std::vector<std::string> out;
    for (const Json& e : dump["host"])
        if (e.contains("message") && e["object"] == "WeChat_AndroidHelps")
            out.push_back(e["message"].get<std::string>() + " " + e["text"].get<std::string>());
    return out;
}

// "id param" of every analytics event sent to the host, in order.
inline std::vector<std::string> Events(const Json& dump) {
    std::vector<std::string> out;
    for (const Json& e : dump["host"]) {
        if (!e.contains("call") || e["call"] != "umengOnEvent") continue;
        std::string s = e["args"][0].get<std::string>();
        if (e["args"].size() > 1) s += " " + e["args"][1].get<std::string>();
        out.push_back(s);
    }
    return out;
}

inline bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

inline size_t CountOf(const Json& list, const std::string& item) {
    size_t n = 0;
    for (const Json& e : list) n += e == item ? 1 : 0;
    return n;
}

inline size_t LogCount(const Json& dump, const std::string& fragment) {
    size_t n = 0;
    for (const Json& l : dump["log"]) n += l["text"].get<std::string>().find(fragment) != std::string::npos;
    return n;
}

inline std::string Text(const Json& dump, const std::string& path) {
    const Json& t = dump["texts"];
    return t.contains(path) ? t[path].get<std::string>() : std::string("(not shown)");
}

// Reads, changes and writes back a saved record of `saveDir` under the game's own settings.
inline bool EditRecord(const std::filesystem::path& saveDir, const std::string& id,
                       const std::function<void(Json&)>& change) {
    if (!engine::Settings::Load(XIAKE_E2E_DIR "/../../assets/settings.json")) return false;
    engine::SaveStore::SetFolder(saveDir.string());
    Json record;
    if (engine::SaveStore::LoadJson(id, record) != engine::LoadStatus::Ok) return false;
    change(record);
    return engine::SaveStore::SaveJson(id, record) && engine::SaveStore::Flush();
}

// The desktop host's reward server as a player on another install left it.
inline void SeedRewardServer(const std::filesystem::path& saveDir, const Json& progress,
                             const Json& withdrawn, const std::string& gameData = {}) {
    std::filesystem::create_directories(saveDir);
    std::ofstream(saveDir / "RewardServer.json")
        << Json{{"coins", 0},           {"maxLevel", 0},        {"level", 0},
                {"progress", progress}, {"gameData", gameData}, {"withdrawn", withdrawn}}
               .dump();
}

// A first launch that logs a new player in (the user record is saved) and takes them past the guided first
// merge and its envelope; then `info` and `play` change the saved player and play records as the next launch
// should find them. With `time` the embedded server's "--server-time ..." option.
inline void LoggedInPastGuide(const std::filesystem::path& dir, const std::string& time,
                              const std::function<void(Json&)>& info,
                              const std::function<void(Json&)>& play) {
    const e2e::Run first = e2e::RunScript(dir, "frames 2\ntap wxBt\nwait 3\n" + e2e::kNewPlayer, time);
    ASSERT_EQ(first.status, 0) << first.stderrText;
    ASSERT_TRUE(first.dump["records"].contains("GAME_WEIXINDATA"));
    ASSERT_TRUE(EditRecord(dir / "save", "PlayConfig.dat", [&](Json& r) {
        r["guiBList"] = Json::parse("[true,true,true]");
        if (info) info(r);
    }));
    if (play) {
        ASSERT_TRUE(EditRecord(dir / "save", "Play.dat", play));
    }
}

// Options of a launch whose host answers only what its script says (`message WeChat_AndroidHelps ...`); the
// account requests that start-up makes are left unanswered and given up after 5 s ("wait 6" first).
inline std::string ScriptedHost(const std::string& time) {
    return time + " --host scripted --setting account.answerSeconds=5";
}
inline const std::string kAnswer = "message WeChat_AndroidHelps OnCompleteCallback ";
inline const std::string kRefuse = "message WeChat_AndroidHelps OnFaildCallback ";

// Runs `script` with the scripted host, then `successes` success answers of the shared pair (each a frame
// apart) and half a second.
inline e2e::Run RunThenAnswer(const std::filesystem::path& dir, std::string script, const std::string& time,
                              int successes) {
    for (int i = 0; i < successes; ++i) script += kAnswer + "success\n";
    return e2e::RunScript(dir, script + "wait 0.5\n", ScriptedHost(time));
}

inline size_t ToastCount(const Json& dump, const std::string& text) {
    return CountOf(dump["toasts"], text);
}

// A game server on 127.0.0.1 that fails its first `downFor` time requests with 503.
class FlakyTimeServer {
  public:
    explicit FlakyTimeServer(int downFor) : downFor_(downFor) {
        server_.Get("/api/apps/game/timestamp.action", [this](const httplib::Request&,
                                                              httplib::Response& res) {
            if (requests_++ < downFor_) {
                res.status = 503;
                return;
            }
            using namespace std::chrono;
            res.set_content(
                std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()),
                "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FlakyTimeServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_; }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    int downFor_;
    std::atomic<int> requests_{0};
};

}  // namespace account_e2e
