// Host answers as the host app might send them: any text to any method of the game's two receivers (the
// pacing replies, the ad replies, the account answers), delivered the way the host delivers them, at the
// start of a frame. Nothing may crash or stop the frame; the pacing pairs take only what parses.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "host/ScriptedHost.h"
#include "xiake/bridge/AndroidHelper.h"
#include "xiake/bridge/WeChat_AndroidHelps.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/SaveData.h"

namespace {

struct Target {
    const char* object;
    const char* method;
};
// Every method the receivers answer, and two that nothing answers.
constexpr Target kTargets[] = {
    {"AndroidHelper", "AdCompleteCallback"},
    {"AndroidHelper", "AdCompleteCallbackAdd"},
    {"AndroidHelper", "AdCloseCallback"},
    {"AndroidHelper", "AdErrorCallback"},
    {"AndroidHelper", "AdSkipCallback"},
    {"AndroidHelper", "AdReadyCallback"},
    {"AndroidHelper", "ShowTipForAD"},
    {"AndroidHelper", "CallBackWinMessage"},
    {"AndroidHelper", "CallBackFailMessage"},
    {"AndroidHelper", "CallBackLockMessage"},
    {"AndroidHelper", "CallBackSetMessage"},
    {"AndroidHelper", "CallBackGetHbMessage"},
    {"AndroidHelper", "CallBackTurnMessage"},
    {"AndroidHelper", "CallBackSignMessage"},
    {"AndroidHelper", "CallBackRenMessage"},
    {"AndroidHelper", "CallBackYinMessage"},
    {"AndroidHelper", "CallBackFHMessage"},
    {"AndroidHelper", "CallBackRestartMessage"},
    {"AndroidHelper", "CompleteCallbackWxMes"},
    {"WeChat_AndroidHelps", "OnLoginCompleteCallback"},
    {"WeChat_AndroidHelps", "OnLoginFaildCallback"},
    {"WeChat_AndroidHelps", "OnCompleteCallPlayInfo"},
    {"WeChat_AndroidHelps", "OnFaildCallPlayInfo"},
    {"WeChat_AndroidHelps", "OnCompleteCallback"},
    {"WeChat_AndroidHelps", "OnFaildCallback"},
    {"AndroidHelper", "NoSuchMethod"},
    {"NoSuchObject", "AdCompleteCallback"},
};

std::string g_dir;
std::unique_ptr<engine::Engine> g_engine;
std::unique_ptr<host::ScriptedHost> g_host;

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Assets::SetRoots(XIAKE_SOURCE_DIR "/assets");
    if (!engine::Settings::Load(XIAKE_SOURCE_DIR "/assets/settings.json")) std::abort();
    char tmpl[] = "/tmp/xiake-fuzz-host-XXXXXX";
    if (!::mkdtemp(tmpl)) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_dir = tmpl;
    std::atexit(RemoveFolder);
    engine::SaveStore::SetFolder(g_dir);
    engine::SaveStore::SetFsync(false);
    g_engine = std::make_unique<engine::Engine>();
    g_host = std::make_unique<host::ScriptedHost>();
    host::Host::SetCurrent(g_host.get());
    StaticData::Instance().InitInfo();
    SaveData::Instance().InitInfo();
    engine::GameObject::Create(host::Host::kAdReceiver)->AddComponent<AndroidHelper>();
    WeChat_AndroidHelps::AutoInit();
    g_engine->Step(1.0 / 60.0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Target& t = kTargets[data[0] % (sizeof kTargets / sizeof kTargets[0])];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const GameManager& gm = GameManager::Instance();
    const int winStart = gm.winStart, winLi = gm.winLi;
    g_host->SendMessage(t.object, t.method, text);
    g_engine->Step(1.0 / 60.0);
    // The engine catches what a receiver throws ("method <name> of <class> on <object> threw: ..."); the
    // receivers must not throw at all on any text.
    for (const auto& line : engine::Log::Lines())
        if (line.level == engine::LogLevel::Error && line.text.rfind("method ", 0) == 0 &&
            line.text.find(" threw: ") != std::string::npos)
            __builtin_trap();
    // A pacing text that is not "<int>#<int>[#...]" (or empty) leaves the pair as it was.
    if (std::string(t.method) == "CallBackWinMessage" && !text.empty() &&
        text.find('#') == std::string::npos && (gm.winStart != winStart || gm.winLi != winLi))
        __builtin_trap();
    for (const auto& line : engine::Log::Lines())
        if (line.text.size() > 4 * engine::Log::kClipBytes) __builtin_trap();  // outside text is clipped
    engine::Log::Clear();
    g_host->ClearCalls();
    g_host->ClearTrace();
    return 0;
}
