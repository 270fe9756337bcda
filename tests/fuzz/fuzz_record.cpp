// Record files as they might be found on disk: damaged, foreign or hostile bytes must load as Unreadable,
// never crash or leak. The bytes go three ways: as a record file through LoadJson, straight into the
// decoder, and sealed under the current key so the CBOR reader sees them unchanged.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Settings::SetRoot(
        {{"save", {{"password", "Fuzzp"}, {"salt", "fuzz-salt-16char"}, {"iv", "fuzz-iv-16-chars"}}}});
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
        }
    }
    engine::Log::Clear();
    return 0;
}
