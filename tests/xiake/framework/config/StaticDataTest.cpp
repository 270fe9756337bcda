/*
 * Loads the shipped sheets through StaticData::InitInfo and checks the result from both sides: the
 * lists, which keep every row in sheet order, and the lookup tables built from them, which are
 * keyed by id, type or level. Some tests first replace a sheet with an edited copy to see how
 * repeated keys, a second load and a failed load behave. InitInfo has to run before any lookup,
 * and the tables can be partly filled when it throws.
 */
#include <gtest/gtest.h>

#include <set>

#include "ConfigTestSupport.h"
#include "xiake/framework/config/StaticData.h"

namespace {

using config_test::ConfigFixture;
using config_test::SheetText;

class StaticDataTest : public ConfigFixture {};

template <class Map>
std::set<int> Keys(const Map& map) {
    std::set<int> keys;
    for (const auto& [k, v] : map) keys.insert(k);
    return keys;
}

// Both ends are included: Range(2, 5) is {2, 3, 4, 5}. If from is greater than to, the set is
// empty.
std::set<int> Range(int from, int to) {
    std::set<int> s;
    for (int i = from; i <= to; ++i) s.insert(i);
    return s;
}

TEST_F(StaticDataTest, ShippedContentLoadsEverySheet) {
    StaticData data;
    ASSERT_NO_THROW(data.InitInfo());
    EXPECT_TRUE(data.IsLoaded());
    // The 23 here must match the number of row types passed to each() below; a new sheet needs
    // both changed.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "配置表加载完成: 23 张表"));
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "配置表"));

    // The row type cannot be deduced from a call without arguments, so it travels in an empty
    // std::type_identity tag and is taken back out with decltype.
    auto nonEmpty = [&](auto tag) {
        using T = typename decltype(tag)::type;
        EXPECT_FALSE(data.GetInfoList<T>().empty()) << T::SheetName;
    };
    auto each = [&](auto... tags) { (nonEmpty(tags), ...); };
    each(std::type_identity<ArmsConfig>{}, std::type_identity<CashTypeConfig>{},
         std::type_identity<DividendQuota>{}, std::type_identity<DownConfig>{},
         std::type_identity<GlobalConfig>{}, std::type_identity<HbFillConfig>{},
         std::type_identity<HongBaoConfig>{}, std::type_identity<LevelConfig>{},
         std::type_identity<LimitConfig>{}, std::type_identity<RedConfig>{},
         std::type_identity<ShareOutDividends>{}, std::type_identity<TaskConfig>{},
         std::type_identity<TurnConfig>{}, std::type_identity<CashTaskConfig>{},
         std::type_identity<DayTaskConfig>{}, std::type_identity<OnLineConfig>{},
         std::type_identity<PlayerLevelsConfig>{}, std::type_identity<ShareOutBonus>{},
         std::type_identity<SignInConfig>{}, std::type_identity<TixianConfig>{},
         std::type_identity<TurntableConfig>{}, std::type_identity<WelfareConfig>{},
         std::type_identity<MusicInfo>{});
}

// Holds the shipped content to what the code looks up by fixed ids and names, so an edit to a
// sheet that drops one of them fails here.
TEST_F(StaticDataTest, ShippedContentReachesEveryRule) {
    StaticData data;
    data.InitInfo();
    // Three fighter kinds with contiguous levels; battle levels well past 60.
    for (int kind = 1; kind <= 3; ++kind) EXPECT_EQ(Keys(data.armsDic.at(kind)), Range(1, 50)) << kind;
    EXPECT_GE(data.levelDic.size(), 60u);
    // Comparing the keys with 1 to the row count finds gaps and repeats at once: a repeated level
    // would leave fewer keys than rows.
    EXPECT_EQ(Keys(data.levelDic), Range(1, static_cast<int>(data.GetInfoList<LevelConfig>().size())));
    // Feature tables by the ids the pages use.
    EXPECT_EQ(Keys(data.signDic), Range(1, 7));
    EXPECT_EQ(Keys(data.oLDic), Range(1, 5));
    EXPECT_EQ(Keys(data.turnDic), Range(1, 8));
    EXPECT_EQ(Keys(data.welfareDic), Range(1, 6));
    EXPECT_EQ(Keys(data.dTDic), Range(1, 5));
    EXPECT_EQ(Keys(data.redDic), Range(2, 5));
    const auto& tasks = data.GetInfoList<TaskConfig>();
    ASSERT_EQ(tasks.size(), 11u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(tasks[i].TaskID(), i + 1);
    // Every tier has a step from 0 %, so every reward has a range from the first add on.
    const int tiers = static_cast<int>(data.GetInfoList<CashTypeConfig>().size());
    for (int tier = 1; tier <= tiers; ++tier) {
        const HbFillConfig* step = data.FindFill(tier, 1);
        ASSERT_NE(step, nullptr) << tier;
        EXPECT_EQ(step->progressAlue(), 0.0f);
        EXPECT_GT(step->max_a(), 0.0f);
    }
    EXPECT_EQ(data.GetInfoList<DownConfig>().back().maxAd(), -1);
    EXPECT_EQ(data.GetInfoList<DividendQuota>().front().QuotaId(), 601);
    EXPECT_EQ(data.GetInfoList<ShareOutDividends>().front().QuotaId(), 601);
    for (const char* name : {"UnLockLevel", "ArmsUpPro", "AddArms", "BeginLevel", "UpLevel",
                             "InitialQuantity", "UpSpeedTime", "AutoTime"}) {
        EXPECT_NE(data.FindGlobal(name), nullptr) << name;
    }
    for (const char* sound : {"homeBgm", "fightBgm", "click", "changeType", "hecheng", "leftIcon", "reOne",
                              "reTwo", "jian", "lei", "jian_shouji", "lei_shouji", "turn"}) {
        EXPECT_NE(data.GetInfo<MusicInfo>(sound), nullptr) << sound;
    }
    EXPECT_EQ(data.outBonus, data.GetInfoList<ShareOutBonus>().front());
}

// Covers lookups that hit and lookups that miss. An unknown key gives nullptr and no exception, so
// callers have to check the pointer before use.
TEST_F(StaticDataTest, GetInfoFindsRowsByIntOrTextKey) {
    StaticData data;
    data.InitInfo();
    const ArmsConfig* first = data.GetInfo<ArmsConfig>(1001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Level(), 1);
    EXPECT_EQ(first->Type(), 1);
    EXPECT_EQ(data.GetInfo<ArmsConfig>(-5), nullptr);
    ASSERT_NE(data.GetInfo<CashTypeConfig>(1), nullptr);
    EXPECT_EQ(data.GetInfo<CashTypeConfig>(0), nullptr);

    const MusicInfo* click = data.GetInfo<MusicInfo>("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Filename(), "Audio/click");
    EXPECT_EQ(data.GetInfo<MusicInfo>("nope"), nullptr);
    // A key of the other kind names no row.
    EXPECT_EQ(data.GetInfo<MusicInfo>(1), nullptr);
    EXPECT_EQ(data.GetInfo<ArmsConfig>("1001"), nullptr);

    const ArmsConfig* tank = data.FindArms(2, 7);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->Type(), 2);
    EXPECT_EQ(tank->Level(), 7);
    EXPECT_EQ(data.FindArms(4, 1), nullptr);
    EXPECT_EQ(data.FindArms(1, 51), nullptr);
    EXPECT_EQ(data.FindFill(0, 1), nullptr);
    EXPECT_FLOAT_EQ(data.GlobalValue("InitialQuantity", 1),
                    data.FindGlobal("InitialQuantity")->FloatVal()[1]);
    // InitialQuantity has three values, at indexes 0 to 2, so index 3 is past the end and gives
    // the fallback. An unknown name does the same in the next line.
    EXPECT_FLOAT_EQ(data.GlobalValue("InitialQuantity", 3, -1), -1);
    EXPECT_FLOAT_EQ(data.GlobalValue("Missing", 0, 7), 7);
}

// AppendCopy("2", "1") adds a second welfare row with Id 1 at the end, and Set then changes the
// first row with that Id. The list grows from 6 to 7 rows, while welfareDic and GetInfo still give
// the first row with 77|1.
TEST_F(StaticDataTest, RepeatedKeysKeepTheFirstRowInTablesButNotInLists) {
    OverrideSheet(WelfareConfig::SheetName,
                  ShippedSheet(WelfareConfig::SheetName).AppendCopy("2", "1").Set("1", "levelTask", "77|1"));
    // Two daily dividend tasks of type 1: only the first is reachable by its type.
    OverrideSheet(DayTaskConfig::SheetName,
                  ShippedSheet(DayTaskConfig::SheetName).AppendCopy("1", "9").Set("9", "reward", "99"));
    StaticData data;
    data.InitInfo();
    const auto& welfare = data.GetInfoList<WelfareConfig>();
    ASSERT_EQ(welfare.size(), 7u);
    EXPECT_EQ(welfare.back().Id(), 1);
    EXPECT_EQ(data.welfareDic.at(1).levelTask(), (std::vector<int>{77, 1}));
    EXPECT_EQ(data.GetInfo<WelfareConfig>(1)->levelTask(), (std::vector<int>{77, 1}));

    EXPECT_EQ(data.GetInfoList<DayTaskConfig>().size(), 6u);
    // The copied task has its own Id 9 but the same type, and dTDic is keyed by type, so Id 1
    // stays in the table and 9 is found only in the list.
    EXPECT_EQ(data.dTDic.at(1).Id(), 1);
    EXPECT_NE(data.dTDic.at(1).reward(), 99);
}

// Several rows share a type here, so tixianDic maps a type to a list of rows instead of keeping
// just the first.
TEST_F(StaticDataTest, CashOutRowsAreGroupedByTypeInSheetOrder) {
    StaticData data;
    data.InitInfo();
    auto ids = [&](int type) {
        std::vector<int> out;
        for (const auto& row : data.tixianDic.at(type)) out.push_back(row.Id());
        return out;
    };
    EXPECT_EQ(ids(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(ids(2), (std::vector<int>{3, 4, 5, 6}));
}

// The first load sees one extra row and the second sees the shipped sheet again. If InitInfo added
// to the old lists, the second size would be larger and not withExtra - 1.
TEST_F(StaticDataTest, SecondInitInfoStartsFromEmpty) {
    StaticData data;
    OverrideSheet(DownConfig::SheetName, ShippedSheet(DownConfig::SheetName).AppendCopy("5", "6"));
    data.InitInfo();
    const std::size_t withExtra = data.GetInfoList<DownConfig>().size();
    RemoveOverride(std::string(DownConfig::SheetName) + ".csv");
    data.InitInfo();
    EXPECT_EQ(data.GetInfoList<DownConfig>().size(), withExtra - 1);
    EXPECT_EQ(data.armsDic.at(1).size(), 50u);
}

TEST_F(StaticDataTest, FailedInitInfoLeavesTheLaterTablesEmpty) {
    // The copy of 2005 has a new ID, so the ID itself does not clash; its (Type, Level) of (2, 5)
    // does.
    OverrideSheet(ArmsConfig::SheetName, ShippedSheet(ArmsConfig::SheetName).AppendCopy("2005", "9999"));
    StaticData data;
    try {
        data.InitInfo();
        FAIL() << "no error";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.sheet(), ArmsConfig::SheetName);
        EXPECT_STREQ(e.what(), "配置表错误: 配置表_ArmsConfig_Sheet: (Type, Level) = (2, 5) 重复");
    }
    EXPECT_FALSE(data.IsLoaded());
    // Fixes the order in which InitInfo fills the tables: levelDic and tixianDic come before the
    // arms check that throws, the three below come after it. Filled tables therefore prove nothing
    // about success; only IsLoaded does.
    EXPECT_FALSE(data.levelDic.empty());
    EXPECT_FALSE(data.tixianDic.empty());
    EXPECT_TRUE(data.HbDic.empty());
    EXPECT_TRUE(data.globalDic.empty());
    EXPECT_TRUE(data.turnDic.empty());
}

}  // namespace
