// Arbitrary bytes as the fighter sheet: the loader must either read rows or throw engine::CsvError; anything
// it reads must also survive the JSON dump (so a cell can never carry text that the dump cannot write).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Csv.h"
#include "xiake/framework/config/ArmsConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto rows = engine::LoadCsv<ArmsConfig>(text, ArmsConfig::SheetName);
        for (const auto& row : rows) {
            const std::string dumped = engine::RowToJson(row).dump();
            ArmsConfig back;
            engine::RowFromJson(back, engine::Json::parse(dumped), ArmsConfig::SheetName);
            if (!(back == row)) __builtin_trap();
        }
    } catch (const engine::CsvError&) {
    }
    return 0;
}
