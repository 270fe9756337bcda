/*
 * Builds the configuration in one pass and answers keyed look-ups that may miss. InitInfo empties
 * the object, loads the sheets, copies their rows into keyed tables, then runs the level reload
 * and the validation before it marks the data as loaded. The Find functions return pointers into
 * those tables, so a pointer must not be kept across another InitInfo, which destroys the rows.
 */
#include "xiake/framework/config/StaticData.h"

#include "engine/Log.h"
#include "xiake/framework/config/ConfigValidator.h"
#include "xiake/framework/config/LevelData.h"

namespace {
// Adds each row under its key unless the key is already there.
template <class Map, class Row, class KeyOf>
void FillFirstWins(Map& map, const std::vector<Row>& rows, KeyOf key) {
    // emplace leaves an existing entry alone: rows with keys 1, 2, 1 give two entries, and the
    // third row is dropped without an error.
    for (const auto& row : rows) map.emplace(key(row), row);
}
}  // namespace

void StaticData::Clear() {
    // The fold visits every sheet in the tuple, so a new sheet needs no change here, but a new
    // table needs its own clear below. Otherwise a second InitInfo would keep old rows, or append
    // to the tixianDic lists again.
    std::apply([](auto&... sheet) { (sheet.Clear(), ...); }, sheets_);
    welfareDic.clear();
    pLDic.clear();
    signDic.clear();
    oLDic.clear();
    dTDic.clear();
    cTDic.clear();
    tixianDic.clear();
    levelDic.clear();
    armsDic.clear();
    HbDic.clear();
    globalDic.clear();
    redDic.clear();
    turnDic.clear();
    outBonus = ShareOutBonus{};
    // Reset before loading starts, so a reload that throws leaves IsLoaded false even if an
    // earlier load succeeded.
    loaded_ = false;
}

void StaticData::InitInfo() {
    Clear();

    // 1. Every sheet; the first that cannot be read stops here.
    std::apply([](auto&... sheet) { (sheet.Load(), ...); }, sheets_);

    // 2. Tables where the first row of a key wins.
    FillFirstWins(welfareDic, GetInfoList<WelfareConfig>(), [](const auto& r) { return r.Id(); });
    FillFirstWins(pLDic, GetInfoList<PlayerLevelsConfig>(), [](const auto& r) { return r.level(); });
    FillFirstWins(signDic, GetInfoList<SignInConfig>(), [](const auto& r) { return r.Id(); });
    FillFirstWins(oLDic, GetInfoList<OnLineConfig>(), [](const auto& r) { return r.Id(); });
    // Of several rows with one type only the first is found here; GetInfoList still returns them
    // all.
    FillFirstWins(dTDic, GetInfoList<DayTaskConfig>(), [](const auto& r) { return r.type(); });
    FillFirstWins(cTDic, GetInfoList<CashTaskConfig>(), [](const auto& r) { return r.Id(); });

    // 3. The dividend amounts.
    const auto& bonus = GetInfoList<ShareOutBonus>();
    // front() on an empty vector is undefined, so this test must come first.
    if (bonus.empty()) throw ConfigError(std::string(ShareOutBonus::SheetName), "至少需要一行");
    outBonus = bonus.front();

    // 4. Cash-out rows grouped by type, in sheet order.
    for (const auto& row : GetInfoList<TixianConfig>()) tixianDic[row.type()].push_back(row);

    // 5.
    FillFirstWins(levelDic, GetInfoList<LevelConfig>(), [](const auto& r) { return r.Level(); });

    // 6, 7. Two-level tables; a repeated pair would leave one row unreachable, so it is an error.
    for (const auto& row : GetInfoList<ArmsConfig>()) {
        // operator[] creates the inner map at a type's first row. For (1, 2), (1, 3), (1, 2) the
        // third emplace reports false and loading stops.
        if (!armsDic[row.Type()].emplace(row.Level(), row).second) {
            throw ConfigError(std::string(ArmsConfig::SheetName), "(Type, Level) = (" +
                                                                      std::to_string(row.Type()) + ", " +
                                                                      std::to_string(row.Level()) + ") 重复");
        }
    }
    for (const auto& row : GetInfoList<HbFillConfig>()) {
        if (!HbDic[row.linesId()].emplace(row.levels(), row).second) {
            throw ConfigError(std::string(HbFillConfig::SheetName),
                              "(linesId, levels) = (" + std::to_string(row.linesId()) + ", " +
                                  std::to_string(row.levels()) + ") 重复");
        }
    }

    // 8.
    FillFirstWins(globalDic, GetInfoList<GlobalConfig>(), [](const auto& r) { return r.ID(); });
    FillFirstWins(redDic, GetInfoList<RedConfig>(), [](const auto& r) { return r.Type(); });
    FillFirstWins(turnDic, GetInfoList<TurnConfig>(), [](const auto& r) { return r.ID(); });

    // The preset levels are read again with the sheets, and both are checked against what the rules read.
    LevelData::Reload();
    // Runs after the tables are filled because it is handed this object; loaded_ is still false
    // meanwhile.
    ConfigValidator::Validate(*this);
    loaded_ = true;
    engine::Log::Info("配置表加载完成: " + std::to_string(std::tuple_size_v<decltype(sheets_)>) + " 张表");
}

const ArmsConfig* StaticData::FindArms(int type, int level) const {
    auto kind = armsDic.find(type);
    if (kind == armsDic.end()) return nullptr;
    auto it = kind->second.find(level);
    return it == kind->second.end() ? nullptr : &it->second;
}

const HbFillConfig* StaticData::FindFill(int linesId, int levels) const {
    auto tier = HbDic.find(linesId);
    if (tier == HbDic.end()) return nullptr;
    auto it = tier->second.find(levels);
    return it == tier->second.end() ? nullptr : &it->second;
}

const GlobalConfig* StaticData::FindGlobal(std::string_view name) const {
    // The map is keyed by std::string, so the view is copied into a temporary for the search.
    auto it = globalDic.find(std::string(name));
    return it == globalDic.end() ? nullptr : &it->second;
}

float StaticData::GlobalValue(std::string_view name, std::size_t index, float fallback) const {
    const GlobalConfig* g = FindGlobal(name);
    // With two entries, index 1 gives the second and index 2 the fallback. A stored 0 is returned
    // as 0, not replaced by the fallback.
    if (g == nullptr || index >= g->FloatVal().size()) return fallback;
    return g->FloatVal()[index];
}
