/*
 * Keeps the analytics tally in memory, saves it whole after each count and sends it to the host as
 * JSON text. ForChu belongs before the first SaveUmeng, because a successful load replaces
 * whatever was counted until then. AutoFitLog is independent of the tally and splits long messages
 * for the log.
 */
#include "xiake/bridge/UmengUtill.h"

#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "xiake/bridge/AndroidControl.h"

namespace {
// The ordered type keeps ids in the order they were first counted.
engine::OrderedJson CountsObject(const UmengSave::Counts& counts) {
    engine::OrderedJson out = engine::OrderedJson::object();
    for (const auto& [k, n] : counts) out[k] = n;
    return out;
}

std::string Dump(const engine::OrderedJson& j) {
    // With the replace handler, invalid UTF-8 in an id or parameter becomes a replacement
    // character; the default handler would throw. The -1 puts everything on one line.
    return j.dump(-1, ' ', false, engine::OrderedJson::error_handler_t::replace);
}

// Byte length of the first `chars` UTF-8 characters of s (all of it when shorter).
size_t PrefixBytes(const std::string& s, size_t chars) {
    // Each step takes a lead byte together with its continuation bytes, so the result falls
    // between two characters.
    size_t i = 0;
    for (size_t n = 0; i < s.size() && n < chars; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
}  // namespace

void UmengUtill::ForChu() {
    UmengSave loaded;
    // Loaded into a separate object, so any status but Ok leaves the tally as it was.
    if (engine::SaveStore::Load(kSaveId, loaded) == engine::LoadStatus::Ok) umengSave = std::move(loaded);
    printJson();
}

std::string UmengUtill::KeyJson(const UmengSave& save) {
    return Dump(CountsObject(save.umengKey));
}

std::string UmengUtill::KeyLabelJson(const UmengSave& save) {
    engine::OrderedJson out = engine::OrderedJson::object();
    for (const auto& [k, counts] : save.umengKeyLabel) out[k] = CountsObject(counts);
    return Dump(out);
}

void UmengUtill::printJson() {
    AndroidControl& android = AndroidControl::Instance();
    android.CallAndroidArgs("showLogToUmeng", {std::string("Vanta: key"), KeyJson(umengSave)});
    android.CallAndroidArgs("showLogToUmeng", {std::string("Vanta: keylabe"), KeyLabelJson(umengSave)});
}

void UmengUtill::SaveUmeng(const std::string& key) {
    UmengSave::Raise(umengSave.umengKey, key);
    SaveUmengLocalData();
}

void UmengUtill::SaveUmeng(const std::string& key, const std::string& label) {
    UmengSave::Raise(umengSave.LabelsOf(key), label);
    SaveUmengLocalData();
}

void UmengUtill::SaveUmengLocalData() {
    engine::SaveStore::Save(kSaveId, umengSave);
}

void UmengUtill::AutoFitLog(const std::string& tag, const std::string& msg) {
    if (tag.empty() || msg.empty()) return;
    std::string rest = msg;
    for (;;) {
        const size_t n = PrefixBytes(rest, kLogChunk);
        // A rest that fits one chunk is left to the final line, so a message of exactly kLogChunk
        // characters gives one line with no empty one after it.
        if (n >= rest.size()) break;
        engine::Log::Info(tag + ":" + rest.substr(0, n));
        rest.erase(0, n);
    }
    engine::Log::Info(tag + ":" + rest);
}
