#include "host/RewardServer.h"

#include <cerrno>
#include <cstdlib>

#include "engine/Assets.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"

namespace host {
namespace {

engine::Json EmptyState() {
    return engine::Json{{"coins", 0},     {"maxLevel", 0},
                        {"level", 0},     {"progress", engine::Json::array()},
                        {"gameData", ""}, {"withdrawn", engine::Json::array()}};
}

// A value of the game's progress lists: a text (or, leniently, a number) holding a number.
bool NumberOf(const engine::Json& v, double& out) {
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && end && *end == '\0';
}

std::string KeyOf(const engine::Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    return {};
}

bool WellFormed(const engine::Json& s) {
    return s.is_object() && s.value("progress", engine::Json()).is_array() &&
           s.value("withdrawn", engine::Json()).is_array() &&
           s.value("gameData", engine::Json()).is_string() &&
           s.value("coins", engine::Json()).is_number_integer() &&
           s.value("level", engine::Json()).is_number_integer() &&
           s.value("maxLevel", engine::Json()).is_number_integer();
}

}  // namespace

std::string RewardServer::Path() const {
    const std::string& dir = engine::SaveStore::Folder();
    return dir.empty() ? std::string() : dir + "/" + kFileName;
}

void RewardServer::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    state_ = EmptyState();
    const std::string path = Path();
    if (path.empty()) return;
    auto text = engine::Assets::ReadFile(path);
    if (!text) return;
    engine::Json parsed = engine::Json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !WellFormed(parsed)) {
        std::string why;
        const std::string aside = engine::MoveAside(path, why);
        engine::Log::Warning("reward server state unreadable, moved to " + aside + "; starting empty");
        return;
    }
    state_ = std::move(parsed);
}

void RewardServer::Save() {
    const std::string path = Path();
    if (path.empty()) return;
    std::string why;
    if (!engine::WriteFileAtomic(path, state_.dump(2), true, why))
        engine::Log::Error("reward server state not written: " + path + ": " + why);
}

const engine::Json& RewardServer::state() {
    EnsureLoaded();
    return state_;
}

int32_t RewardServer::PushCoins(int32_t coins, int32_t maxLevel) {
    EnsureLoaded();
    state_["coins"] = coins;
    state_["maxLevel"] = maxLevel;
    Save();
    return coins;
}

void RewardServer::PushLevel(int32_t level) {
    EnsureLoaded();
    state_["level"] = level;
    Save();
}

bool RewardServer::PushProgress(const std::string& hbSpeed, const std::string& gameData) {
    EnsureLoaded();
    engine::Json pushed = engine::Json::parse(hbSpeed, nullptr, false);
    if (pushed.is_discarded() || !pushed.is_object() || !pushed.value("array", engine::Json()).is_array())
        return false;
    engine::Json& progress = state_["progress"];
    for (const auto& entry : pushed["array"]) {
        if (!entry.is_object()) continue;
        const std::string key = KeyOf(entry.value("key", engine::Json()));
        double value = 0;
        if (key.empty() || !NumberOf(entry.value("value", engine::Json()), value)) continue;
        bool found = false;
        for (auto& p : progress)
            if (p["key"] == key) {
                p["value"] = value;
                found = true;
            }
        if (!found) progress.push_back({{"key", key}, {"value", value}});
    }
    if (!gameData.empty()) state_["gameData"] = gameData;
    Save();
    return true;
}

bool RewardServer::Withdraw(const std::string& key) {
    EnsureLoaded();
    engine::Json& w = state_["withdrawn"];
    for (const auto& k : w)
        if (k == key) return false;
    w.push_back(key);
    Save();
    return true;
}

void RewardServer::CleanCoins() {
    EnsureLoaded();
    state_["coins"] = 0;
    Save();
}

std::string RewardServer::HistoryJson() {
    EnsureLoaded();
    engine::OrderedJson data = engine::OrderedJson::array();
    for (const auto& k : state_["withdrawn"]) data.push_back({{"count", 1}, {"waKey", k}});
    return engine::OrderedJson{{"data", data}}.dump();
}

std::string RewardServer::StoredProgressJson() {
    EnsureLoaded();
    engine::OrderedJson list = engine::OrderedJson::array();
    for (const auto& p : state_["progress"])
        list.push_back({{"waKey", p["key"]}, {"hongbaoSpeed", p["value"]}});
    engine::OrderedJson out;
    out["hongbaoSpeed"] = list;
    out["numericCalculate"] = {{"gameData", state_["gameData"]}};
    return out.dump();
}

}  // namespace host
