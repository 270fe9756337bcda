#pragma once
// The game's configuration: the 23 sheets, loaded once at start-up by InitInfo, and the lookup tables built
// from them. Rows never change after loading; the tables hold copies of the rows.
//
// InitInfo throws ConfigError (naming the sheet) for a missing sheet, a bad cell, a repeated (Type, Level) of
// ArmsConfig or (linesId, levels) of HbFillConfig, an empty ShareOutBonus sheet, and for content that a game
// rule would read but that is absent (see ConfigValidator). Start-up must stop with that message.
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "xiake/framework/config/ArmsConfig.h"
#include "xiake/framework/config/CashTaskConfig.h"
#include "xiake/framework/config/CashTypeConfig.h"
#include "xiake/framework/config/ConfigSheet.h"
#include "xiake/framework/config/DayTaskConfig.h"
#include "xiake/framework/config/DividendQuota.h"
#include "xiake/framework/config/DownConfig.h"
#include "xiake/framework/config/GlobalConfig.h"
#include "xiake/framework/config/HbFillConfig.h"
#include "xiake/framework/config/HongBaoConfig.h"
#include "xiake/framework/config/LevelConfig.h"
#include "xiake/framework/config/LimitConfig.h"
#include "xiake/framework/config/MusicInfo.h"
#include "xiake/framework/config/OnLineConfig.h"
#include "xiake/framework/config/PlayerLevelsConfig.h"
#include "xiake/framework/config/RedConfig.h"
#include "xiake/framework/config/ShareOutBonus.h"
#include "xiake/framework/config/ShareOutDividends.h"
#include "xiake/framework/config/SignInConfig.h"
#include "xiake/framework/config/TaskConfig.h"
#include "xiake/framework/config/TixianConfig.h"
#include "xiake/framework/config/TurnConfig.h"
#include "xiake/framework/config/TurntableConfig.h"
#include "xiake/framework/config/WelfareConfig.h"
#include "xiake/framework/core/CSingleton.h"

class StaticData : public CSingleton<StaticData> {
    // The sheets (the loader's own lists), declared first so that the tables below may be built from them.
    std::tuple<ConfigSheet<ArmsConfig>, ConfigSheet<CashTypeConfig>, ConfigSheet<DividendQuota>,
               ConfigSheet<DownConfig>, ConfigSheet<GlobalConfig>, ConfigSheet<HbFillConfig>,
               ConfigSheet<HongBaoConfig>, ConfigSheet<LevelConfig>, ConfigSheet<LimitConfig>,
               ConfigSheet<RedConfig>, ConfigSheet<ShareOutDividends>, ConfigSheet<TaskConfig>,
               ConfigSheet<TurnConfig>, ConfigSheet<CashTaskConfig>, ConfigSheet<DayTaskConfig>,
               ConfigSheet<OnLineConfig>, ConfigSheet<PlayerLevelsConfig>, ConfigSheet<ShareOutBonus>,
               ConfigSheet<SignInConfig>, ConfigSheet<TixianConfig>, ConfigSheet<TurntableConfig>,
               ConfigSheet<WelfareConfig>, ConfigSheet<MusicInfo>>
        sheets_;

  public:
    // Lookup tables. Where a key repeats, the first row stays (except where noted).
    std::unordered_map<int, WelfareConfig> welfareDic;             // by Id
    std::unordered_map<int, PlayerLevelsConfig> pLDic;             // by level
    std::unordered_map<int, SignInConfig> signDic;                 // by Id
    std::unordered_map<int, OnLineConfig> oLDic;                   // by Id
    std::unordered_map<int, DayTaskConfig> dTDic;                  // by type (not Id)
    std::unordered_map<int, CashTaskConfig> cTDic;                 // by Id
    std::unordered_map<int, std::vector<TixianConfig>> tixianDic;  // by type; every row, in sheet order
    std::unordered_map<int, LevelConfig> levelDic;                 // by Level
    std::unordered_map<int, std::unordered_map<int, ArmsConfig>> armsDic;  // by Type, then Level (unique)
    std::unordered_map<int, std::unordered_map<int, HbFillConfig>> HbDic;  // by linesId, then levels (unique)
    std::unordered_map<std::string, GlobalConfig> globalDic;               // by ID
    std::unordered_map<int, RedConfig> redDic;                             // by Type
    std::unordered_map<int, TurnConfig> turnDic;                           // by ID
    // The first ShareOutBonus row: the dividend progress amounts.
    ShareOutBonus outBonus;

    // Loads every sheet and builds the tables; a second call starts again from empty. Throws ConfigError.
    void InitInfo();
    // True after an InitInfo that did not throw.
    bool IsLoaded() const { return loaded_; }

    // Every row of T's sheet, in sheet order.
    template <class T>
    const std::vector<T>& GetInfoList() const {
        return std::get<ConfigSheet<T>>(sheets_).elements;
    }
    // The first row of T's sheet whose int key is `id`; null when there is none.
    template <class T>
    const T* GetInfo(int id) const {
        return std::get<ConfigSheet<T>>(sheets_).Find(id);
    }
    // The same for sheets with a text key (GlobalConfig, MusicInfo).
    template <class T>
    const T* GetInfo(std::string_view id) const {
        return std::get<ConfigSheet<T>>(sheets_).Find(id);
    }

    // Table look-ups that never insert: null when absent.
    const ArmsConfig* FindArms(int type, int level) const;
    const HbFillConfig* FindFill(int linesId, int levels) const;
    const GlobalConfig* FindGlobal(std::string_view name) const;
    // Entry `index` of the named global value's FloatVal; `fallback` when the name or the entry is absent.
    float GlobalValue(std::string_view name, std::size_t index = 0, float fallback = 0) const;

  private:
    void Clear();
    template <class T>
    ConfigSheet<T>& Sheet() {
        return std::get<ConfigSheet<T>>(sheets_);
    }

    bool loaded_ = false;
};
