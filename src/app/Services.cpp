/*
 * Wires one game to its surroundings as its options ask: the platform host, the game server, the
 * script commands and the sections of the dump. ConfigureServices drops the old providers first
 * and registers new ones at the end, after the steps that can fail. Providers are small functions
 * that read the current state when they are called, so registering them copies no data. Several
 * capture the game by reference and must not be called after it is gone.
 */
#include <memory>

#include "app/Dump.h"
#include "app/Game.h"
#include "app/Script.h"
#include "app/ScriptUI.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "host/DesktopHost.h"
#include "host/GameServer.h"
#include "host/ScriptedHost.h"
#include "xiake/bridge/UmengUtill.h"
#include "xiake/features/LimitCtro.h"
#include "xiake/features/TurnUtil.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/data/GameData.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/screens/MyMainPage.h"

namespace app {
namespace {
// The records the dump looks up in the save store. The "memory" section uses the first five as its
// keys, so the names have to stay the same in both places.
const char* const kRecordIds[] = {"PlayConfig.dat", "Play.dat",      "Turn.dat",
                                  "LimitData.dat",  "UmengSave.dat", "GAME_WEIXINDATA"};

void DefineHostCommands() {
    Script::Define("host", 2, 2, [](Game& g, const ScriptLine& l) -> std::string {
        if (!g.host()) return "no host is attached";
        if (!g.host()->Set(l.args[0], l.args[1]))
            return "the host does not understand " + l.args[0] + " " + l.args[1];
        return {};
    });
    // Opens a registered page by class name, as the game's own Show would (test scripts reach pages that no
    // button opens this way, such as the demo page).
    Script::Define("show", 1, 1, [](Game& g, const ScriptLine& l) -> std::string {
        // Looked up first, so that a mistyped class name stops the script with a message.
        if (!UIManager::Instance().Find(l.args[0])) return "no page is registered as " + l.args[0];
        UIManager::Instance().ShowRegistered(l.args[0]);
        g.Frame();
        return {};
    });
    // The third argument is optional and is sent as an empty string when left out. The receiver is
    // looked up before sending, so a name that matches no active object is a script error on this
    // line.
    Script::Define("message", 2, 3, [](Game& g, const ScriptLine& l) -> std::string {
        if (!g.host()) return "no host is attached";
        if (!host::Host::FindReceiverObject(l.args[0])) return "no active object named " + l.args[0];
        g.host()->SendMessage(l.args[0], l.args[1], l.args.size() > 2 ? l.args[2] : std::string());
        g.Frame();  // delivered at the start of the next frame
        return {};
    });
}
}  // namespace

// A false result leaves `error` set and comes before any command or provider is defined, but the
// host has already been replaced by then.
bool ConfigureServices(Game& game, std::string& error) {
    Dump::ClearProviders();
    const Options& o = game.options();
    // Set on every call, so a window run also switches off what an earlier headless run in the
    // same process switched on.
    engine::Http::SetLockstep(o.headless);

    if (o.host == "scripted") {
        game.SetHost(std::make_unique<host::ScriptedHost>());
    } else {
        game.SetHost(std::make_unique<host::DesktopHost>());
    }

    // An empty address is passed on as well, which replaces one set for an earlier game.
    host::GameServer::SetBaseUrlOverride(o.server);
    // The embedded server is made only when no server address was given. Its time and reply are
    // set before Start, so both are in place before a request can arrive.
    if (o.server.empty()) {
        auto server = std::make_unique<host::GameServer>();
        // A time that cannot be read ends the set-up before the server has started.
        if (!o.serverTime.empty() && !server->SetServerTime(o.serverTime)) {
            error = "--server-time needs \"YYYY-MM-DD HH:MM:SS\", got " + o.serverTime;
            return false;
        }
        if (!o.serverReply.empty()) {
            host::GameServer::TimeReply reply{};
            host::GameServer::ParseTimeReply(o.serverReply, reply);
            server->SetTimeReply(reply);
        }
        if (!server->Start(0)) {
            error = "the embedded game server could not start";
            return false;
        }
        // The game takes ownership only of a server that has started; on the failures above the
        // local pointer destroys it.
        game.SetServer(std::move(server));
    } else if (!o.serverTime.empty()) {
        // The clock option belongs to the embedded server, so with another server it brings a
        // warning and the run continues.
        engine::Log::Warning("--server-time is ignored with --server");
    }
    DefineHostCommands();
    // Has to follow ClearProviders, which would otherwise remove the "texts" section registered
    // here.
    ConfigureUIScript(game);

    // The value is null until the server time has been obtained. The return type is spelled out
    // because the two returns have different types.
    Dump::SetProvider("clock", []() -> engine::Json {
        if (!GameClock::ServerTimeSuccess) return nullptr;
        return GameClock::ClockText();
    });
    // Shows what the save store holds. A record it does not have is left out and not written as
    // null.
    Dump::SetProvider("records", [] {
        engine::Json out = engine::Json::object();
        for (const char* id : kRecordIds)
            if (auto rec = engine::SaveStore::Peek(id)) out[id] = *rec;
        return out;
    });
    // Shows the live objects under the keys of "records", so a change that is not saved yet
    // appears as a difference between the two sections. Exists is asked first, so Instance is not
    // called for an object that was never made.
    Dump::SetProvider("memory", [] {
        engine::Json out = engine::Json::object();
        if (GameData::Exists()) out["PlayConfig.dat"] = GameData::Instance().playerInfo;
        if (PlayUtil::Exists()) out["Play.dat"] = PlayUtil::Instance().play;
        if (TurnUtil::Exists()) out["Turn.dat"] = TurnUtil::Instance().turn;
        if (LimitCtro::Exists()) out["LimitData.dat"] = LimitCtro::Instance().limitPage;
        if (UmengUtill::Exists()) out["UmengSave.dat"] = UmengUtill::umengSave;
        return out;
    });
    Dump::SetProvider("host", [&game]() -> engine::Json {
        return game.host() ? game.host()->Trace() : engine::Json::array();
    });
    Dump::SetProvider("pages", [] { return engine::Json(UIManager::ActivePageNames()); });
    Dump::SetProvider("toasts", [] { return engine::Json(MyMainPage::Toasts()); });
    // Counts of entries dropped from the lists of the other sections; a missing host or audio
    // manager counts as 0.
    Dump::SetProvider("dropped", [&game]() -> engine::Json {
        return {{"toasts", MyMainPage::ToastsDropped()},
                {"host", game.host() ? game.host()->TraceDropped() : 0},
                {"sounds", AudioManager::Exists() ? AudioManager::Instance().playedDropped() : 0}};
    });
    // An empty array stands for a missing audio manager, so readers find a list either way.
    Dump::SetProvider("sounds", []() -> engine::Json {
        return AudioManager::Exists() ? engine::Json(AudioManager::Instance().played())
                                      : engine::Json::array();
    });
    // The volumes (0..100) at which the categories are heard: the player's sound and music settings.
    Dump::SetProvider("audio", [] {
        return engine::Json{{"music", engine::Audio::CategoryVolume("music")},
                            {"sound", engine::Audio::CategoryVolume("sound")}};
    });
    return true;
}

}  // namespace app
