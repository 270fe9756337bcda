/*
 * Checks how LevelData::FindData looks up a preset level in the JSON asset: the first entry with
 * the id wins, and an absent, empty or unreadable asset finds nothing. The parsed asset is kept
 * between calls, so a file replaced after a lookup is not seen until Reload.
 */
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "xiake/framework/config/LevelData.h"

namespace {

using config_test::ConfigFixture;

class LevelDataTest : public ConfigFixture {};

TEST_F(LevelDataTest, FindsTheFirstPresetOfALevel) {
    Override(LevelData::FileName, R"({"preinstallLevels": [
        {"levelID": 7, "carNum": [2], "carLevel": [3], "attackOffset": [1, 2, 3], "bloodOffset": [4, 5, 6], "lockBlood": 0.25},
        {"levelID": 7, "carNum": [9], "carLevel": [9]},
        {"levelID": 8}]})");
    InsideData d;
    ASSERT_TRUE(LevelData::FindData(7, d));
    EXPECT_EQ(d.carNum, (std::vector<int>{2}));
    EXPECT_EQ(d.carLevel, (std::vector<int>{3}));
    EXPECT_TRUE(d.tankLevel.empty());
    EXPECT_EQ(d.bloodOffset, (std::vector<float>{4, 5, 6}));
    EXPECT_FLOAT_EQ(d.lockBlood, 0.25f);

    InsideData untouched;
    untouched.levelID = 42;
    // A miss returns false and must leave the caller's object as it was.
    EXPECT_FALSE(LevelData::FindData(9, untouched));
    EXPECT_EQ(untouched.levelID, 42);
    // d still holds level 7 here. The hit has to replace the whole object, or the carNum of level
    // 7 would remain in an entry that gives only a levelID.
    ASSERT_TRUE(LevelData::FindData(8, d));
    EXPECT_EQ(d.levelID, 8);
    EXPECT_TRUE(d.carNum.empty());
}

TEST_F(LevelDataTest, ShippedPresetsReplaceSomeLevels) {
    InsideData d;
    EXPECT_TRUE(LevelData::FindData(10, d));
    EXPECT_EQ(d.levelID, 10);
    EXPECT_FALSE(LevelData::FindData(11, d));
}

TEST_F(LevelDataTest, AbsentEmptyOrUnreadableAssetFindsNothing) {
    InsideData d;
    engine::Assets::SetRoots(EmptyAssetDir());
    LevelData::Reload();
    EXPECT_FALSE(LevelData::FindData(10, d));
    EXPECT_EQ(LevelData::Get(), nullptr);

    // The step above left only an empty root, so the override directory must be set again before
    // the files written below can be found.
    engine::Assets::SetRoots(config_test::ShippedAssets(), (dir_ / "override").string());
    for (const char* text : {R"({})", R"({"preinstallLevels": null})", R"({"preinstallLevels": []})"}) {
        SCOPED_TRACE(text);
        Override(LevelData::FileName, text);
        LevelData::Reload();
        EXPECT_FALSE(LevelData::FindData(10, d));
    }

    Override(LevelData::FileName, "not json");
    LevelData::Reload();
    EXPECT_FALSE(LevelData::FindData(10, d));
    EXPECT_FALSE(LevelData::FindData(3, d));
    // Two lookups but one log line: a failed read is remembered too and not tried again until
    // Reload.
    EXPECT_EQ(engine::Log::Count("LevelDataAssest/LevelData: 不是有效的 JSON"), 1u);
}

TEST_F(LevelDataTest, TheAssetIsReadOnceUntilReload) {
    Override(LevelData::FileName, R"({"preinstallLevels": [{"levelID": 5}]})");
    InsideData d;
    ASSERT_TRUE(LevelData::FindData(5, d));
    Override(LevelData::FileName, R"({"preinstallLevels": [{"levelID": 6}]})");
    EXPECT_TRUE(LevelData::FindData(5, d));
    LevelData::Reload();
    EXPECT_FALSE(LevelData::FindData(5, d));
    EXPECT_TRUE(LevelData::FindData(6, d));
}

}  // namespace
