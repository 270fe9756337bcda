// Turns the records of a save folder into fuzz_record seeds: each readable record's CBOR payload, as the
// fuzzer seals and reads it.   seed_records SAVE_DIR CORPUS_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/SaveStore.h"
#include "engine/Settings.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: seed_records SAVE_DIR CORPUS_DIR\n";
        return 2;
    }
    if (!engine::Settings::Load(XIAKE_SOURCE_DIR "/assets/settings.json")) return 1;
    engine::SaveStore::SetFolder(argv[1]);
    std::filesystem::create_directories(argv[2]);
    int written = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        const std::string id = entry.path().filename().string();
        const auto record = engine::SaveStore::Peek(id);
        if (!record) continue;
        const auto cbor = engine::Json::to_cbor(*record);
        std::ofstream(std::filesystem::path(argv[2]) / ("seed-" + id), std::ios::binary)
            .write(reinterpret_cast<const char*>(cbor.data()), std::streamsize(cbor.size()));
        std::cout << id << ": " << cbor.size() << " bytes\n";
        ++written;
    }
    return written > 0 ? 0 : 1;
}
