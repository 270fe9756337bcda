// Record files as they might be found on disk: damaged, foreign or hostile bytes must load as Unreadable,
// never crash or leak. The bytes go three ways: as a record file through LoadJson, straight into the
// decoder, and sealed under the current key so the CBOR reader sees them unchanged; what decodes is then
// read into each of the game's record types, as a launch would, and must save again.
//
// The corpus is seeded with the CBOR of records a real run wrote (tools/fuzz.sh, seed_records), so inputs
// start at the size of a real play record rather than a few bytes.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "xiake/bridge/UmengSave.h"
#include "xiake/features/LimitData.h"
#include "xiake/features/Turn.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/data/Play.h"
#include "xiake/framework/data/PlayerInfo.h"

namespace {

std::string g_dir;

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
}

void ClearFolder() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(g_dir, ec))
        std::filesystem::remove_all(e.path(), ec);
}

// Reads the value as a record of type T, as Load would; whatever reads must write back and read again.
template <class T>
void AsRecord(const engine::Json& value) {
    T record;
    try {
        value.get_to(record);
    } catch (const std::exception&) {
        return;  // Unreadable: the launch keeps its defaults
    }
    const engine::Json again = record;
    auto bytes = engine::SaveStore::Encode(again);
    if (!bytes) __builtin_trap();
    T back;
    engine::SaveStore::Decode(*bytes)->get_to(back);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The shipped settings: the seed records a real run wrote are sealed under them.
    engine::Assets::SetRoots(XIAKE_SOURCE_DIR "/assets");
    if (!engine::Settings::Load(XIAKE_SOURCE_DIR "/assets/settings.json")) std::abort();
    StaticData::Instance().InitInfo();  // a new play record reads the fighter sheet
    char tmpl[] = "/tmp/xiake-fuzz-record-XXXXXX";
    if (!::mkdtemp(tmpl)) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_dir = tmpl;
    std::atexit(RemoveFolder);
    engine::SaveStore::SetFolder(g_dir);
    engine::SaveStore::SetFsync(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::SaveStore;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (std::FILE* f = std::fopen((g_dir + "/Play.dat").c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
        engine::Json out;
        (void)SaveStore::LoadJson("Play.dat", out);
    }
    ClearFolder();

    (void)SaveStore::Decode(bytes);

    if (auto sealed = SaveStore::Seal(bytes)) {
        // Whatever decodes must save again: a record the game could load but not write back would be lost.
        if (auto value = SaveStore::Decode(*sealed)) {
            auto again = SaveStore::Encode(*value);
            if (!again || !SaveStore::Decode(*again)) __builtin_trap();
            AsRecord<PlayerInfo>(*value);
            AsRecord<Play>(*value);
            AsRecord<Turn>(*value);
            AsRecord<LimitData>(*value);
            AsRecord<UmengSave>(*value);
        }
    }
    engine::Log::Clear();
    return 0;
}
