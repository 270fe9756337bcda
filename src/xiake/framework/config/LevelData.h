#pragma once
// The preset battle levels, a data asset at the resource path "LevelDataAssest/LevelData" (stored as
// Resources/LevelDataAssest/LevelData.json: {"preinstallLevels": [{"levelID": 3, "carNum": [2], ...}]}).
//
// The asset is read once and kept; `Reload` drops the kept copy (start-up and tests that swap resources).
#include <string_view>
#include <vector>

#include "xiake/framework/config/InsideData.h"

class LevelData {
  public:
    static constexpr std::string_view AssetPath = "LevelDataAssest/LevelData";
    static constexpr std::string_view FileName = "LevelDataAssest/LevelData.json";

    std::vector<InsideData> preinstallLevels;

    // The first preset whose levelID is `id`: true and a copy in `data`. False when there is none, when the
    // asset is absent, or when it cannot be read (logged once per load).
    static bool FindData(int id, InsideData& data);

    // The kept asset, read on first use; null when absent or unreadable.
    static const LevelData* Get();
    static void Reload();

    // Reads the asset's text; throws ConfigError naming the asset when it is not the expected JSON.
    static LevelData Parse(std::string_view json);
};
