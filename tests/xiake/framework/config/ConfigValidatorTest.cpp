/*
 * Damages one place in the shipped config sheets, or in the JSON file of preset levels, then loads
 * everything through StaticData::InitInfo and checks that loading stops with a ConfigError naming
 * the sheet and the spot. The edited text goes into an override file that is read in place of the
 * shipped one, and a new StaticData is built for each case, so no tables carry over. Sheet
 * overrides do carry over and have to be removed between cases. Two further tests hold the other
 * side: values at the edge of the rules load, and a tier without fill steps gives only a warning.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ConfigTestSupport.h"
#include "xiake/framework/config/ConfigValidator.h"
#include "xiake/framework/config/StaticData.h"

namespace {

using config_test::ConfigFixture;
using config_test::SheetText;

// Adds nothing to ConfigFixture; it only gives these tests a suite name of their own.
class ConfigValidatorTest : public ConfigFixture {};

// The edited sheet and the blamed sheet are separate fields because a rule can join two sheets. In
// "gift below level 1" the edit sets LevelDif to 2|4 in RedConfig, but the error names ArmsConfig:
// at level 4 the gift would range from 4 - 4 = 0 to 4 - 2 = 2, and level 0 does not exist.
struct BadContent {
    const char* what;
    std::string_view sheet;                // the sheet whose file is replaced
    // Works on the sheet's text before it is parsed, so it can write cells that are no number at
    // all. Rows are picked by the text of their key, such as "1002" or "UpLevel", and not by
    // position; Swap is the exception and takes row indexes.
    std::function<void(SheetText&)> edit;  // applied to the shipped text
    std::string_view reported;             // the sheet the error names
    // Matched as a substring of the message, so it may stop early: the fill reward case ends
    // before the upper bound and does not depend on it.
    const char* fragment;
};

// One run per broken rule. The cases go from text that cannot be read (a bad cell, a missing
// column) through single values out of range to rules over a whole sheet or several sheets:
// enemies that do not fit the grid, repeated or missing keys, and levels that point to no row.
// Each case breaks one rule on purpose, since loading stops at the first error and a second fault
// could hide the expected one.
TEST_F(ConfigValidatorTest, ContentThatARuleWouldMissStopsLoading) {
    // Row numbers in the messages count data rows from 1, without the header. With 50 levels per
    // kind, ID 2010 is row 50 + 10 = 60 and ID 3001 is row 101, so adding rows to the shipped
    // sheet shifts these texts. Other numbers follow from shipped values as well: recruit level 49
    // plus the UpLevel maximum of 2 gives 51, past the last level 50. AppendCopy("1", "999") gives
    // the copy a new id but leaves its (linesId, levels) at (1, 1), which is the repeated pair.
    const BadContent cases[] = {
        {"bad cell", ArmsConfig::SheetName, [](SheetText& s) { s.Set("1002", "Level", "二"); },
         ArmsConfig::SheetName, "配置表_ArmsConfig_Sheet, row 2, column Level: \"二\" is not a whole number"},
        {"no MaxNum column", ArmsConfig::SheetName, [](SheetText& s) { s.RemoveColumn("MaxNum"); },
         ArmsConfig::SheetName, "配置表_ArmsConfig_Sheet, header, column MaxNum: the column is missing"},
        {"no Attack column", ArmsConfig::SheetName, [](SheetText& s) { s.RemoveColumn("Attack"); },
         ArmsConfig::SheetName, "配置表_ArmsConfig_Sheet, header, column Attack: the column is missing"},
        {"negative stock cap", ArmsConfig::SheetName, [](SheetText& s) { s.Set("1003", "MaxNum", "-1"); },
         ArmsConfig::SheetName, "第 3 行 (ID 1003), 列 MaxNum: -1 须在 0 到 1000000 之间"},
        {"negative refill time", ArmsConfig::SheetName,
         [](SheetText& s) { s.Set("1003", "RestoreTime", "-5"); }, ArmsConfig::SheetName,
         "第 3 行 (ID 1003), 列 RestoreTime: -5 须大于 0 且不超过 86400"},
        {"upgrade range too wide", GlobalConfig::SheetName,
         [](SheetText& s) { s.Set("UpLevel", "FloatVal", "0|1e10"); }, GlobalConfig::SheetName,
         "UpLevel 须满足 0 <= 第一个值 <= 第二个值 <= 100"},
        {"auto-merge time out of range", GlobalConfig::SheetName,
         [](SheetText& s) { s.Set("AutoTime", "FloatVal", "3e9"); }, GlobalConfig::SheetName,
         "AutoTime 须在 1 到 86400 秒之间"},
        {"speed-up of 1e30 seconds", GlobalConfig::SheetName,
         [](SheetText& s) { s.Set("UpSpeedTime", "FloatVal", "60|1e30"); }, GlobalConfig::SheetName,
         "第 7 行 (ID UpSpeedTime), 列 FloatVal: 1e+30 须在 0 到 86400 之间"},
        {"negative initial stock", GlobalConfig::SheetName,
         [](SheetText& s) { s.Set("InitialQuantity", "FloatVal", "30|-20|20"); }, GlobalConfig::SheetName,
         "InitialQuantity 的数值须在 0 到 1000000 之间"},
        {"video roll out of range", RedConfig::SheetName, [](SheetText& s) { s.Set("2", "RedAd", "3|1e30"); },
         RedConfig::SheetName, "第 1 行 (Type 2), 列 RedAd: 1e+30 须在 -1000000 到 1000000 之间"},
        {"video draw range below 0", RedConfig::SheetName, [](SheetText& s) { s.Set("2", "RedAd", "0|-1"); },
         RedConfig::SheetName, "第 1 行 (Type 2), 列 RedAd 的抽取范围 (第二个值): -1 须在 0 到 1000000 之间"},
        {"negative box chance", RedConfig::SheetName, [](SheetText& s) { s.Set("2", "RedUp", "-30|100"); },
         RedConfig::SheetName, "第 1 行 (Type 2), 列 RedUp: -30 须在 0 到 1000000 之间"},
        {"no health", ArmsConfig::SheetName, [](SheetText& s) { s.Set("1004", "Bloom", "-1"); },
         ArmsConfig::SheetName, "第 4 行 (ID 1004), 列 Bloom: -1 须大于 0 且不超过 1e+09"},
        {"no attack cycle", ArmsConfig::SheetName, [](SheetText& s) { s.Set("2010", "Speed", "0"); },
         ArmsConfig::SheetName, "第 60 行 (ID 2010), 列 Speed: 0 须大于 0 且不超过 1000000"},
        {"bullet that never lands", ArmsConfig::SheetName,
         [](SheetText& s) { s.Set("3001", "BulletMoveSpeed", "0"); }, ArmsConfig::SheetName,
         "第 101 行 (ID 3001), 列 BulletMoveSpeed: 0 须大于 0 且不超过 1000000"},
        {"healing damage", ArmsConfig::SheetName, [](SheetText& s) { s.Set("1001", "Attack", "-40"); },
         ArmsConfig::SheetName, "第 1 行 (ID 1001), 列 Attack: -40 须在 0 到 1e+09 之间"},
        {"negative range", ArmsConfig::SheetName, [](SheetText& s) { s.Set("1001", "Distance", "-1"); },
         ArmsConfig::SheetName, "第 1 行 (ID 1001), 列 Distance: -1 须在 0 到 1000000 之间"},
        {"turntable gift of 1e12 fighters", TurnConfig::SheetName,
         [](SheetText& s) { s.Set("2", "Num", "1e12"); }, TurnConfig::SheetName,
         "第 2 行 (ID 2), 列 Num: 1e+12 须在 0 到 1000000 之间"},
        {"negative withdrawal row", TixianConfig::SheetName,
         [](SheetText& s) { s.Set("1", "redNum", "-0.3"); }, TixianConfig::SheetName,
         "第 1 行 (Id 1), 列 redNum: -0.3 须大于 0 且不超过 100000"},
        {"withdrawal row of 1e30 yuan", TixianConfig::SheetName,
         [](SheetText& s) { s.Set("6", "redNum", "1e30"); }, TixianConfig::SheetName,
         "第 6 行 (Id 6), 列 redNum: 1e+30 须大于 0 且不超过 100000"},
        {"tier of 1e30 yuan", CashTypeConfig::SheetName, [](SheetText& s) { s.Set("12", "lines", "1e30"); },
         CashTypeConfig::SheetName, "第 12 行 (linesId 12), 列 lines: 1e+30 须大于 0 且不超过 100000"},
        {"negative level-up cash-out", CashTaskConfig::SheetName,
         [](SheetText& s) { s.Set("5", "reward", "-3"); }, CashTaskConfig::SheetName,
         "第 3 行 (Id 5), 列 reward: -3 须大于 0 且不超过 100000"},
        {"quota of 0 yuan", DividendQuota::SheetName, [](SheetText& s) { s.Set("603", "Value", "0"); },
         DividendQuota::SheetName, "第 3 行 (QuotaId 603), 列 Value: 0 须大于 0 且不超过 100000"},
        {"negative event cash", LimitConfig::SheetName, [](SheetText& s) { s.Set("2", "hbRew", "-0.5"); },
         LimitConfig::SheetName, "第 2 行 (day 2), 列 hbRew: -0.5 须在 0 到 100000 之间"},
        {"negative fill reward", HbFillConfig::SheetName, [](SheetText& s) { s.Set("3", "min_b", "-1"); },
         HbFillConfig::SheetName,
         "第 3 行 (id 3), 列 min_a, max_a, min_b, max_b, min_c, max_c: -1 须在 0 到"},
        {"negative level factor", LevelConfig::SheetName, [](SheetText& s) { s.Set("7", "Blood", "1|-1|1"); },
         LevelConfig::SheetName, "第 7 行 (Level 7), 列 Blood: -1 须在 0 到 1000000 之间"},
        {"grade range upside down", LevelConfig::SheetName,
         [](SheetText& s) { s.Set("3", "GradeRange", "5|1"); }, LevelConfig::SheetName,
         "第 3 行 (Level 3), 列 GradeRange: 须为两个数值且第一个不大于第二个"},
        {"100,000 enemies", LevelConfig::SheetName, [](SheetText& s) { s.Set("2", "CarNum", "100000"); },
         LevelConfig::SheetName, "Level 2: 兵种 1 的敌人数量 100000 超出战场能排下的个数"},
        {"enemies for four columns", LevelConfig::SheetName,
         [](SheetText& s) { s.Set("2", "CarNum", "9|9|9").Set("2", "CarLevel", "1|1|1"); },
         LevelConfig::SheetName, "Level 2: 敌人 27+0+0 个须排 4 列, 战场只有 3 列 (每列 8 个)"},
        {"three arms past three columns", LevelConfig::SheetName,
         [](SheetText& s) {
             // Arms do not share a column, and a column holds 8: one car, one tank and nine
             // aircraft need 1 + 1 + 2 = 4 columns although there are only 11 enemies. Groups of
             // the same arm are added up first, so 9|9|9 in the case above is 27 and also needs 4.
             // CarLevel stays as shipped, which works while that row has a single level, because
             // counts and levels must pair up.
             s.Set("2", "CarNum", "1").Set("2", "TankNum", "1").Set("2", "TankLevel", "1");
             s.Set("2", "AirNum", "9").Set("2", "AirLevel", "1");
         },
         LevelConfig::SheetName, "Level 2: 敌人 1+1+9 个须排 4 列"},
        {"squad the grid cannot hold", LevelConfig::SheetName,
         [](SheetText& s) { s.Set("5", "EnemyNum", "100000"); }, LevelConfig::SheetName,
         "第 5 行 (Level 5), 列 EnemyNum: 100000 个侠客排不进战场的 5 列, 最多 26 个"},
        {"repeated fill step", HbFillConfig::SheetName, [](SheetText& s) { s.AppendCopy("1", "999"); },
         HbFillConfig::SheetName, "(linesId, levels) = (1, 1) 重复"},
        {"no dividend amounts", ShareOutBonus::SheetName, [](SheetText& s) { s.KeepHeaderOnly(); },
         ShareOutBonus::SheetName, "至少需要一行"},
        {"gap in a kind's levels", ArmsConfig::SheetName, [](SheetText& s) { s.Remove("2003"); },
         ArmsConfig::SheetName, "(Type, Level) = (2, 3) 缺失"},
        {"kind out of range", ArmsConfig::SheetName, [](SheetText& s) { s.Set("3050", "Type", "4"); },
         ArmsConfig::SheetName, "ID 3050 的 Type 须为 1、2 或 3"},
        {"recruit level absent", ArmsConfig::SheetName,
         [](SheetText& s) { s.Set("1050", "SummonLevel", "46|51"); }, ArmsConfig::SheetName,
         "(Type, Level) = (1, 50): SummonLevel 的等级 51 不存在"},
        {"empty recruit cycle", ArmsConfig::SheetName, [](SheetText& s) { s.Set("1001", "SummonLevel", ""); },
         ArmsConfig::SheetName, "(Type, Level) = (1, 1): SummonLevel 为空"},
        {"upgrade past the last level", ArmsConfig::SheetName,
         [](SheetText& s) { s.Set("1050", "SummonLevel", "49"); }, ArmsConfig::SheetName,
         "招募等级 49 加 UpLevel 上限 2 超出最高等级 50"},
        {"upgrade of the cycle below the first upgrading maximum", ArmsConfig::SheetName,
         [](SheetText& s) { s.Set("1004", "SummonLevel", "49"); }, ArmsConfig::SheetName,
         "(Type, Level) = (1, 4): 招募等级 49 加 UpLevel 上限 2 超出最高等级 50"},
        {"unlock offer level absent", ArmsConfig::SheetName,
         [](SheetText& s) { s.Set("1005", "GetNum", "0"); }, ArmsConfig::SheetName,
         "(Type, Level) = (1, 5): GetNum 的等级 0 不存在"},
        {"gift below level 1", RedConfig::SheetName, [](SheetText& s) { s.Set("5", "LevelDif", "2|4"); },
         ArmsConfig::SheetName, "(Type, Level) = (1, 4): 礼盒等级 0 到 2 超出该兵种的等级"},
        {"reward source absent", RedConfig::SheetName, [](SheetText& s) { s.Remove("5"); },
         RedConfig::SheetName, "缺少 Type = 5 的行"},
        {"global value absent", GlobalConfig::SheetName, [](SheetText& s) { s.Remove("UpLevel"); },
         GlobalConfig::SheetName, "缺少全局值 UpLevel"},
        {"global value too short", GlobalConfig::SheetName,
         [](SheetText& s) { s.Set("InitialQuantity", "FloatVal", "30|20"); }, GlobalConfig::SheetName,
         "InitialQuantity 需要至少 3 个数值"},
        {"enemy level absent", LevelConfig::SheetName, [](SheetText& s) { s.Set("1", "CarLevel", "60"); },
         LevelConfig::SheetName, "Level 1: 敌人 (Type, Level) = (1, 60) 在 ArmsConfig 中不存在"},
        {"enemy groups ragged", LevelConfig::SheetName, [](SheetText& s) { s.Set("6", "CarNum", "3"); },
         LevelConfig::SheetName, "Level 6: 兵种 1 的数量与等级个数不同"},
        {"level without enemies", LevelConfig::SheetName, [](SheetText& s) { s.Set("1", "CarNum", "0"); },
         LevelConfig::SheetName, "Level 1: 没有敌人"},
        {"gap in battle levels", LevelConfig::SheetName, [](SheetText& s) { s.Remove("5"); },
         LevelConfig::SheetName, "缺少 Level = 5 的行"},
        {"gap in fill steps", HbFillConfig::SheetName, [](SheetText& s) { s.Remove("6"); },
         HbFillConfig::SheetName, "(linesId, levels) = (2, 2) 缺失"},
        {"tier unlock level not a number", CashTypeConfig::SheetName,
         [](SheetText& s) { s.Set("3", "conditions", "五"); }, CashTypeConfig::SheetName,
         "linesId 3: conditions \"五\" 不是整数"},
        {"gap in tiers", CashTypeConfig::SheetName, [](SheetText& s) { s.Remove("2"); },
         CashTypeConfig::SheetName, "缺少 linesId = 2 的行"},
        {"tasks out of order", TaskConfig::SheetName, [](SheetText& s) { s.Swap(0, 1); },
         TaskConfig::SheetName, "第 1 行的 TaskID 是 2"},
        {"achievement without aims", TaskConfig::SheetName,
         [](SheetText& s) { s.Set("9", "AchieveNum", ""); }, TaskConfig::SheetName,
         "TaskID 9: 成就的 AchieveNum 为空"},
        {"turntable slot absent", TurnConfig::SheetName, [](SheetText& s) { s.Remove("8"); },
         TurnConfig::SheetName, "缺少 ID = 8 的行"},
        {"sign-in day absent", SignInConfig::SheetName, [](SheetText& s) { s.Remove("7"); },
         SignInConfig::SheetName, "缺少 Id = 7 的行"},
        {"online durations not rising", OnLineConfig::SheetName,
         [](SheetText& s) { s.Set("3", "duration", "600"); }, OnLineConfig::SheetName,
         "Id 3: duration 须大于上一行"},
        {"welfare pair short", WelfareConfig::SheetName,
         [](SheetText& s) { s.Set("4", "cashTask", "40000"); }, WelfareConfig::SheetName,
         "Id 4: 每项任务须为 [目标, 进度] 两个数值"},
        {"event days out of order", LimitConfig::SheetName, [](SheetText& s) { s.Remove("1"); },
         LimitConfig::SheetName, "第 1 行的 day 是 2"},
        {"dividend band of an unknown quota", ShareOutDividends::SheetName,
         [](SheetText& s) { s.Set("1", "QuotaId", "609"); }, ShareOutDividends::SheetName,
         "id 1: QuotaId 609 在 DividendQuota 中不存在"},
        {"quota without server keys", DividendQuota::SheetName,
         [](SheetText& s) { s.Set("602", "GetMoneyKey", ""); }, DividendQuota::SheetName,
         "QuotaId 602: GetMoneyKey 为空"},
        {"red-envelope row absent", HongBaoConfig::SheetName, [](SheetText& s) { s.KeepHeaderOnly(); },
         HongBaoConfig::SheetName, "缺少 id = 1 的行"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the shipped text each time, so the edits of earlier cases do not add up.
        OverrideShipped(c.sheet, c.edit);
        StaticData data;
        try {
            // Has to throw ConfigError. Any other exception leaves the loop through the catch
            // below, fails the test and skips the remaining cases.
            data.InitInfo();
            // ADD_FAILURE records the failure and goes on, where FAIL would return from the test
            // before the override is removed and the later cases have run.
            ADD_FAILURE() << "no error";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.sheet(), c.reported);
            const std::string what = e.what();
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
            // The sheet must be readable from the text too and not only from sheet(), since a log
            // may show nothing but what().
            EXPECT_NE(what.find(std::string(c.reported)), std::string::npos) << what;
            // The whole message stays on one line, also when it quotes a cell.
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
        // A load that threw must not count as loaded, even if some tables were already filled.
        EXPECT_FALSE(data.IsLoaded());
        // The next case often edits a different sheet. If this damaged file stayed, its error
        // could be raised first and the next case would be judged by the wrong message.
        RemoveOverride(std::string(c.sheet) + ".csv");
    }
}

// Preset levels from the JSON asset must meet the same battle rules as LevelConfig rows: every
// enemy exists in ArmsConfig, there is at least one enemy, and the columns fit. Added to these are
// the asset's own checks, such as three values for each offset and the right JSON types. A level
// is located by its array index and levelID, as in "preinstallLevels[0] (levelID 4)", and sheet()
// gives the asset path in place of a sheet name.
TEST_F(ConfigValidatorTest, PresetLevelsAreCheckedLikeTheLevelSheet) {
    const struct {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"preinstallLevels": [{"levelID": 4, "carNum": [2], "carLevel": [99], "attackOffset": [1, 1, 1],
             "bloodOffset": [1, 1, 1]}]})",
         "preinstallLevels[0] (levelID 4): 敌人 (Type, Level) = (1, 99) 在 ArmsConfig 中不存在"},
        {R"({"preinstallLevels": [{"levelID": 4, "tankNum": [1], "tankLevel": [2], "attackOffset": [1]}]})",
         "attackOffset 和 bloodOffset 各需 3 个数值"},
        {R"({"preinstallLevels": [{"levelID": 4, "attackOffset": [1, 1, 1], "bloodOffset": [1, 1, 1]}]})",
         "没有敌人, 战斗无法结束"},
        {R"({"preinstallLevels": [{"levelID": 4, "carNum": [9, 9, 9], "carLevel": [1, 1, 1],
             "attackOffset": [1, 1, 1], "bloodOffset": [1, 1, 1]}]})",
         "preinstallLevels[0] (levelID 4): 敌人 27+0+0 个须排 4 列, 战场只有 3 列"},
        {R"({"preinstallLevels": [{"levelID": 4, "carNum": [2], "carLevel": [1], "attackOffset": [1, -1, 1],
             "bloodOffset": [1, 1, 1]}]})",
         "attackOffset 和 bloodOffset 的数值 -1 须在 0 到 1000000 之间"},
        {R"({"preinstallLevels": [{"levelID": "4"}]})", "preinstallLevels[0].levelID 类型错误"},
        {R"({"preinstallLevels": {}})", "preinstallLevels 应为数组"},
        {R"({"preinstallLevels": [)", "不是有效的 JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case overwrites the same file, so nothing has to be removed inside the loop.
        // LevelData::Reload is not called either: the test relies on InitInfo to read the new text
        // and not a copy kept from the case before.
        Override(LevelData::FileName, c.json);
        StaticData data;
        try {
            data.InitInfo();
            ADD_FAILURE() << "no error";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.sheet(), LevelData::AssetPath);
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

// What the rules can use loads: a negative video threshold turns the board's ad boxes off, a full battle
// grid and the largest squad it holds are a level like any other.
TEST_F(ConfigValidatorTest, ValuesTheRulesCanUseLoad) {
    // The accepted side of limits that are refused above. 8|8|8 is 24 enemies and fills 3 columns
    // of 8 exactly, while 27 would need a fourth; a squad of 26 is the maximum that the error for
    // 100000 quotes; an empty GradeRange is allowed, while 5|1 is not. If a limit changes, both
    // tests have to change with it.
    const struct {
        const char* what;
        std::string_view sheet;
        std::function<void(SheetText&)> edit;
    } cases[] = {
        {"ad boxes off", RedConfig::SheetName, [](SheetText& s) { s.Set("2", "RedAd", "-1|0"); }},
        {"three full enemy columns", LevelConfig::SheetName,
         [](SheetText& s) { s.Set("2", "CarNum", "8|8|8").Set("2", "CarLevel", "1|1|2"); }},
        {"one enemy of each arm", LevelConfig::SheetName,
         [](SheetText& s) {
             // One enemy of each arm takes a column of its own, so 1 + 1 + 1 = 3 just fits.
             s.Set("2", "CarNum", "1").Set("2", "TankNum", "1").Set("2", "TankLevel", "1");
             s.Set("2", "AirNum", "1").Set("2", "AirLevel", "1");
         }},
        {"the largest squad", LevelConfig::SheetName, [](SheetText& s) { s.Set("5", "EnemyNum", "26"); }},
        {"no grade range", LevelConfig::SheetName, [](SheetText& s) { s.Set("3", "GradeRange", ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OverrideShipped(c.sheet, c.edit);
        StaticData data;
        EXPECT_NO_THROW(data.InitInfo());
        EXPECT_TRUE(data.IsLoaded());
        // Each case has to stand on shipped content plus its own edit, so the override goes before
        // the next one.
        RemoveOverride(std::string(c.sheet) + ".csv");
    }
}

// With an empty root and no override directory no sheet can be found, so the error shows which one
// is asked for first: ArmsConfig. The full text is compared, which also fixes its order: prefix,
// sheet, reason with the file name.
TEST_F(ConfigValidatorTest, MissingSheetFileNamesTheFile) {
    engine::Assets::SetRoots(EmptyAssetDir());
    StaticData data;
    try {
        data.InitInfo();
        FAIL() << "no error";
    } catch (const ConfigError& e) {
        EXPECT_STREQ(e.what(),
                     "配置表错误: 配置表_ArmsConfig_Sheet: 找不到配置表文件 配置表_ArmsConfig_Sheet.csv");
    }
}

TEST_F(ConfigValidatorTest, TierWithoutFillStepsLoadsWithAWarning) {
    SheetText fill = ShippedSheet(HbFillConfig::SheetName);
    // Each tier has four steps, so tier 12 starts at id 11 * 4 + 1 = 45 and ends at 48. All four
    // must go: removing only some of them would leave a gap in the tier's steps, which is an error
    // and not a warning.
    for (const char* id : {"45", "46", "47", "48"}) fill.Remove(id);  // the four steps of tier 12
    OverrideSheet(HbFillConfig::SheetName, fill);
    StaticData data;
    ASSERT_NO_THROW(data.InitInfo());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning,
                                      "配置表_HbFillConfig_Sheet: 档位 12 没有填充行, 奖励为 0"));
}

}  // namespace
