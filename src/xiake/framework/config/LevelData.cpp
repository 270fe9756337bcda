/*
 * Turns the preset battle levels' JSON into records and serves lookups from one copy shared by the
 * process. FindData goes through Get, which reads and parses the resource on first use. Parse
 * reports bad content by throwing; Get turns that into a log entry and a null result.
 */
#include "xiake/framework/config/LevelData.h"

#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "xiake/framework/config/ConfigError.h"

namespace {
struct Cache {
    // True once a load was tried, even a failed one, so data can still be null.
    bool loaded = false;
    std::unique_ptr<LevelData> data;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}
}  // namespace

LevelData LevelData::Parse(std::string_view text) {
    const std::string name(AssetPath);
    // The false argument turns parse exceptions off; bad text gives a discarded value instead.
    engine::Json j = engine::Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) throw ConfigError(name, "不是有效的 JSON");
    if (!j.is_object()) throw ConfigError(name, "顶层应为对象");
    LevelData out;
    auto it = j.find("preinstallLevels");
    // A missing or null list counts as an asset without presets, not as an error.
    if (it == j.end() || it->is_null()) return out;
    if (!it->is_array()) throw ConfigError(name, "preinstallLevels 应为数组");
    for (std::size_t i = 0; i < it->size(); ++i) {
        InsideData d;
        try {
            engine::RowFromJson(d, (*it)[i], name);
        } catch (const engine::CsvError& e) {
            // The index is zero-based: column carNum failing in the second entry gives
            // "preinstallLevels[1].carNum".
            std::string where = "preinstallLevels[" + std::to_string(i) + "]";
            if (!e.column().empty()) where += "." + e.column();
            throw ConfigError(name, where + " 类型错误");
        }
        out.preinstallLevels.push_back(std::move(d));
    }
    return out;
}

const LevelData* LevelData::Get() {
    Cache& c = TheCache();
    if (!c.loaded) {
        // Set before reading, so an absent or broken asset is not read and logged again on each
        // call.
        c.loaded = true;
        c.data.reset();
        if (auto text = engine::Assets::ReadResource(std::string(FileName))) {
            try {
                c.data = std::make_unique<LevelData>(Parse(*text));
            } catch (const ConfigError& e) {
                engine::Log::Error(e.what());
            }
        }
    }
    return c.data.get();
}

// Destroys the kept copy, so pointers from an earlier Get must not be used afterwards.
void LevelData::Reload() {
    TheCache().loaded = false;
    TheCache().data.reset();
}

// Writes data only on a match; otherwise the caller's record stays as it was.
bool LevelData::FindData(int id, InsideData& data) {
    const LevelData* asset = Get();
    if (asset == nullptr || asset->preinstallLevels.empty()) return false;
    for (const auto& level : asset->preinstallLevels) {
        if (level.levelID == id) {
            data = level;
            return true;
        }
    }
    return false;
}
