/*
 * Gathers the program's state into one JSON object and writes it to a file. Other layers register
 * a callback per key in one process-wide table, and Build calls them when a dump is made, so a
 * section shows the state of that moment. The rest is read straight from the engine's own
 * services.
 */
#include "app/Dump.h"

#include <fstream>
#include <map>

#include "app/Game.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SaveStore.h"
#include "engine/Time.h"

namespace app {
namespace {
std::map<std::string, Dump::Provider>& Providers() {
    static std::map<std::string, Dump::Provider> p;
    return p;
}

// A missing key and an empty function both give the empty value; calling an empty std::function
// would throw.
engine::Json Section(const std::string& key, engine::Json empty) {
    auto it = Providers().find(key);
    if (it == Providers().end() || !it->second) return empty;
    return it->second();
}
}  // namespace

void Dump::SetProvider(const std::string& key, Provider provider) {
    Providers()[key] = std::move(provider);
}
void Dump::ClearProviders() {
    Providers().clear();
}

engine::OrderedJson Dump::Build(Game&) {
    using engine::Json;
    // The ordered type keeps insertion order, so the order of these assignments is the key order
    // of the output.
    engine::OrderedJson d;
    d["frame"] = engine::Time::frameCount();
    d["time"] = engine::Time::time();
    d["clock"] = Section("clock", nullptr);
    d["records"] = Section("records", Json::object());
    d["memory"] = Section("memory", Json::object());
    d["prefs"] = Json::parse(engine::PlayerPrefs::DumpJson());
    d["pages"] = Section("pages", Json::array());
    d["texts"] = Section("texts", Json::object());
    d["host"] = Section("host", Json::array());
    d["toasts"] = Section("toasts", Json::array());
    d["sounds"] = Section("sounds", Json::array());
    d["audio"] = Section("audio", Json::object());
    Json log = Json::array();
    for (const auto& line : engine::Log::Lines())
        log.push_back({{"level", engine::Log::LevelName(line.level)}, {"text", line.text}});
    d["log"] = std::move(log);
    // The lists above are bounded in memory; this says how much of each was dropped from the front.
    Json dropped = Section("dropped", Json::object());
    // The log's count joins the provider's counts, so that provider must return an object or null:
    // indexing another kind by key throws.
    dropped["log"] = engine::Log::Dropped();
    d["dropped"] = std::move(dropped);
    d["unsaved"] = engine::SaveStore::PendingIds();
    return d;
}

bool Dump::Write(Game& game, const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write the dump " + path;
        return false;
    }
    // Text that is not valid UTF-8 gets a replacement character; the default handler would throw
    // instead.
    out << Build(game).dump(2, ' ', false, engine::Json::error_handler_t::replace) << "\n";
    return bool(out);
}

}  // namespace app
