/*
 * Keeps coins, levels, progress and paid keys as one JSON object in memory, mirrored to a file in
 * the save folder. The state is loaded on first use, and a file that fails the checks is replaced
 * by an empty state. Each change is made in memory first and then the whole object is written
 * again. Only Withdraw acts on a failed write, by taking its change back; the other operations
 * keep the new value in memory and leave the failure to the log.
 */
#include "host/RewardServer.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/Assets.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"

namespace host {
namespace {

// Holds each key with the kind that Fault demands, so the other methods can index the state
// without testing for missing keys, and a saved empty state loads again.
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
    // strtod reads nothing from an empty text but leaves end at the terminator, so the last test
    // would accept it as 0.
    if (s.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it, so an old error would reject a good
    // number. "12.5" passes, "12x" stops at the x and fails, "1e999" fails through errno. "nan"
    // passes here and is turned away by InRange.
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && end && *end == '\0';
}

// The number 7 and the text "7" give the same key. An empty result means there is no usable key.
std::string KeyOf(const engine::Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    return {};
}

bool InRange(double v) {
    return v >= 0 && v <= RewardServer::kMaxProgress;  // NaN is not
}

std::string Shown(const engine::Json& v) {
    return engine::Log::Clip(v.dump(), 40);
}

// Why the loaded state cannot be used, naming the value; empty when it can.
std::string Fault(const engine::Json& s) {
    // Must come first, since value() throws on anything but an object.
    if (!s.is_object()) return "not a JSON object";
    for (const char* name : {"coins", "maxLevel", "level"}) {
        // A missing key turns into null, which fails the kind test below, so absence and a wrong
        // kind share one message.
        const engine::Json v = s.value(name, engine::Json());
        if (!v.is_number_integer()) return std::string(name) + " is not a whole number";
        // Read in 64 bits so that numbers too large for int32 can still be compared. An unsigned
        // number beyond int64 turns negative here and fails the first test.
        const int64_t n = v.get<int64_t>();
        if (n < 0 || n > std::numeric_limits<int32_t>::max())
            return std::string(name) + " " + Shown(v) + " is outside 0.." +
                   std::to_string(std::numeric_limits<int32_t>::max());
    }
    if (!s.value("gameData", engine::Json()).is_string()) return "gameData is not a text";
    const engine::Json progress = s.value("progress", engine::Json());
    if (!progress.is_array()) return "progress is not a list";
    for (size_t i = 0; i < progress.size(); ++i) {
        const engine::Json& p = progress[i];
        const std::string at = "progress[" + std::to_string(i) + "]";
        if (!p.is_object()) return at + " is not an object";
        const engine::Json key = p.value("key", engine::Json());
        // An empty key is refused because PushProgress treats it as no key and could never update
        // such an entry.
        if (!key.is_string() || key.get<std::string>().empty()) return at + ".key is not a key text";
        const engine::Json value = p.value("value", engine::Json());
        if (!value.is_number()) return at + ".value is not a number";
        if (!InRange(value.get<double>()))
            return at + ".value " + Shown(value) + " is outside 0.." +
                   std::to_string(int(RewardServer::kMaxProgress));
    }
    const engine::Json withdrawn = s.value("withdrawn", engine::Json());
    if (!withdrawn.is_array()) return "withdrawn is not a list";
    for (size_t i = 0; i < withdrawn.size(); ++i)
        if (!withdrawn[i].is_string() || withdrawn[i].get<std::string>().empty())
            return "withdrawn[" + std::to_string(i) + "] is not a key text";
    return {};
}

}  // namespace

// Empty when there is no save folder; the state then lives in memory only.
std::string RewardServer::Path() const {
    const std::string& dir = engine::SaveStore::Folder();
    return dir.empty() ? std::string() : dir + "/" + kFileName;
}

void RewardServer::EnsureLoaded() {
    if (loaded_) return;
    // Set before reading, so a failed load is not tried again. The early returns below all leave
    // the empty state in place.
    loaded_ = true;
    state_ = EmptyState();
    const std::string path = Path();
    if (path.empty()) return;
    std::string text, why;
    const engine::ReadResult read =
        engine::ReadFileBounded(path, engine::SaveStore::kMaxFileBytes, text, why);
    // A first run has no file, which is no fault and is not logged.
    if (read == engine::ReadResult::Absent) return;
    engine::Json parsed;
    if (read == engine::ReadResult::Ok) {
        // With exceptions switched off, bad text yields a discarded value instead of a throw.
        parsed = engine::Json::parse(text, nullptr, false);
        why = parsed.is_discarded() ? "not JSON" : Fault(parsed);
    }
    if (!why.empty()) {
        std::string moveWhy;
        // The next Save writes to this same path, so the unreadable file is moved away first to
        // keep its content.
        const std::string aside = engine::MoveAside(path, moveWhy);
        if (aside.empty())
            engine::Log::Error("reward server state unreadable (" + why +
                               ") and not moved aside: " + moveWhy + "; starting empty");
        else
            engine::Log::Warning("reward server state unreadable (" + why + "), moved to " + aside +
                                 "; starting empty");
        return;
    }
    state_ = std::move(parsed);
}

bool RewardServer::Save() {
    const std::string path = Path();
    // Having nowhere to write counts as success, so Withdraw still pays when there is no save
    // folder.
    if (path.empty()) return true;
    const std::string text = state_.dump(2);
    std::string why;
    // The limit is the one EnsureLoaded reads with; a larger file would be refused at the next
    // start. The indentation counts towards the size.
    if (text.size() > engine::SaveStore::kMaxFileBytes)
        why = "state too large (" + std::to_string(text.size()) + " bytes)";
    else if (engine::WriteFileAtomic(path, text, true, why))
        return true;
    engine::Log::Error("reward server state not written: " + path + ": " + why);
    return false;
}

const engine::Json& RewardServer::state() {
    EnsureLoaded();
    return state_;
}

// Replaces the stored numbers, adding nothing to them, and returns the given coins even when
// writing failed.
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

// Expects a text such as {"array": [{"key": "a", "value": "5"}]}. False means that this outer
// shape was wrong and nothing changed; true does not promise that the file was written.
bool RewardServer::PushProgress(const std::string& hbSpeed, const std::string& gameData) {
    EnsureLoaded();
    engine::Json pushed = engine::Json::parse(hbSpeed, nullptr, false);
    if (pushed.is_discarded() || !pushed.is_object() || !pushed.value("array", engine::Json()).is_array())
        return false;
    engine::Json& progress = state_["progress"];
    for (const auto& entry : pushed["array"]) {
        // A bad entry is skipped alone, and the rest of the list still counts.
        if (!entry.is_object()) continue;
        const std::string key = KeyOf(entry.value("key", engine::Json()));
        double value = 0;
        if (key.empty() || !NumberOf(entry.value("value", engine::Json()), value)) continue;
        if (!InRange(value)) {
            engine::Log::Warning("reward server: progress " + Shown(entry.value("value", engine::Json())) +
                                 " of " + engine::Log::Clip(key, 40) + " is outside 0.." +
                                 std::to_string(int(kMaxProgress)) + ", left out");
            continue;
        }
        // Keys missing from the push keep their stored value. If "a" comes twice, with 3 and then
        // 5, one entry with 5 remains.
        bool found = false;
        for (auto& p : progress)
            if (p["key"] == key) {
                p["value"] = value;
                found = true;
            }
        if (!found) progress.push_back({{"key", key}, {"value", value}});
    }
    // An empty text means no new data, so the earlier one stays.
    if (!gameData.empty()) state_["gameData"] = gameData;
    Save();
    return true;
}

RewardServer::Payout RewardServer::Withdraw(const std::string& key) {
    EnsureLoaded();
    engine::Json& w = state_["withdrawn"];
    for (const auto& k : w)
        if (k == key) return Payout::PaidBefore;
    // Added before saving, because Save writes the whole state.
    w.push_back(key);
    if (Save()) return Payout::Paid;
    // The key just added is the last element. If it stayed, a retry would answer PaidBefore for a
    // key that was not stored.
    w.erase(w.size() - 1);
    return Payout::NotStored;
}

void RewardServer::CleanCoins() {
    EnsureLoaded();
    state_["coins"] = 0;
    Save();
}

std::string RewardServer::HistoryJson() {
    EnsureLoaded();
    // The ordered kind writes keys in the order they were added, where the plain one sorts them.
    // One paid key "a" gives {"data":[{"count":1,"waKey":"a"}]}, and none gives {"data":[]}.
    engine::OrderedJson data = engine::OrderedJson::array();
    for (const auto& k : state_["withdrawn"]) data.push_back({{"count", 1}, {"waKey", k}});
    return engine::OrderedJson{{"data", data}}.dump();
}

std::string RewardServer::StoredProgressJson() {
    EnsureLoaded();
    engine::OrderedJson list = engine::OrderedJson::array();
    // The stored "key" and "value" go out as "waKey" and "hongbaoSpeed"; the latter name is used
    // twice, for the list and for the number in each entry.
    for (const auto& p : state_["progress"])
        list.push_back({{"waKey", p["key"]}, {"hongbaoSpeed", p["value"]}});
    engine::OrderedJson out;
    out["hongbaoSpeed"] = list;
    out["numericCalculate"] = {{"gameData", state_["gameData"]}};
    return out.dump();
}

}  // namespace host
