/*
 * Keeps the preferences as one JSON object in memory, which the getters read and the setters
 * change while marking it dirty. Only Flush writes to disk, and a failed write leaves the dirty
 * flag set so that a later Flush tries again. Open must come before the first change that is meant
 * to last: without a path values live in memory only, and Open discards them.
 */
#include "engine/Prefs.h"

#include <filesystem>

#include "engine/Assets.h"
#include "engine/FileUtil.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {
struct PrefsState {
    std::string path;
    Json values = Json::object();
    // Set by every change, even one that stores an equal value; cleared by a successful write,
    // Open and Close.
    bool dirty = false;
    std::string reported;  // the failure logged last, so a lasting one is logged once
};
PrefsState& S() {
    static PrefsState s;
    return s;
}
// Changes are written at the frame's end (Flush), once however many there were.
void Persist() {
    S().dirty = true;
}
}  // namespace

bool PlayerPrefs::Flush() {
    PrefsState& s = S();
    // Without a path there is nowhere to write, which does not count as a failure; the dirty flag
    // stays as it is.
    if (!s.dirty || s.path.empty()) return true;
    std::string why;
    if (!WriteFileAtomic(s.path, s.values.dump(2), true, why)) {
        const std::string line = "preferences not written: " + s.path + ": " + why;
        if (line != s.reported) Log::Error(line + " (retried after every frame)");
        s.reported = line;
        return false;
    }
    s.dirty = false;
    // Forgetting the last failure lets the same one be logged again if it returns after a good
    // write.
    s.reported.clear();
    return true;
}

void PlayerPrefs::Open(const std::string& filePath) {
    // Must run first, while path and values still belong to the old file. Whether or not it
    // succeeds, the flag is then cleared, as it says nothing about the new file.
    Flush();
    S().dirty = false;
    S().path = filePath;
    S().values = Json::object();
    std::error_code ec;
    // A missing file is a normal first start: the values stay empty and no file appears until
    // something changes.
    if (!std::filesystem::exists(filePath, ec)) return;
    auto text = Assets::ReadFile(filePath);
    // With exceptions off, bad text gives a discarded value, and a failed read gives a null one.
    // Neither is an object, so the check below catches both, as well as valid JSON with an array
    // at the top.
    Json parsed = text ? Json::parse(*text, nullptr, false) : Json();
    if (!parsed.is_object()) {
        std::string why;
        // Moving the file keeps its content from being overwritten by the next Flush.
        std::string aside = MoveAside(filePath, why);
        if (aside.empty())
            Log::Error("preferences unreadable and not moved aside: " + why);
        else
            Log::Warning("preferences unreadable, moved aside to " + aside);
        return;
    }
    S().values = std::move(parsed);
}

void PlayerPrefs::Close() {
    Flush();
    S().dirty = false;
    S().path.clear();
    S().values = Json::object();
}

int PlayerPrefs::GetInt(const std::string& key, int def) {
    auto it = S().values.find(key);
    // The stored type must match, nothing is converted: a key set with SetFloat gives `def` here,
    // and one set with SetInt gives `def` in GetFloat.
    return it != S().values.end() && it->is_number_integer() ? it->get<int>() : def;
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    S().values[key] = value;
    Persist();
}
float PlayerPrefs::GetFloat(const std::string& key, float def) {
    auto it = S().values.find(key);
    return it != S().values.end() && it->is_number_float() ? it->get<float>() : def;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    S().values[key] = double(value);  // stored as a JSON float even for whole values, so GetInt stays apart
    Persist();
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    auto it = S().values.find(key);
    return it != S().values.end() && it->is_string() ? it->get<std::string>() : def;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    S().values[key] = value;
    Persist();
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return S().values.contains(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    S().values.erase(key);
    Persist();
}
void PlayerPrefs::DeleteAll() {
    // An empty object rather than null, since lookups and dumps expect an object. The file keeps
    // its old content until the next Flush.
    S().values = Json::object();
    Persist();
}
std::string PlayerPrefs::DumpJson() {
    return S().values.dump();
}

}  // namespace engine
