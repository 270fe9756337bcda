/*
 * Checks how AtlasManager loads atlases and looks up sprites, first against the assets of the
 * source tree and then against a temporary directory that has none. The fixture points the
 * engine's asset roots at one or the other, and the tests read the outcome from spriteAtlasDic,
 * the returned optional and the log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/ui/AtlasManager.h"

namespace {

using engine::Log;
using engine::LogLevel;

class AtlasManagerTest : public GameTestFixture {
  protected:
    // The asset roots are static state that outlives a test, so the previous pair is remembered
    // here for TearDown to put back.
    void SetUp() override {
        GameTestFixture::SetUp();
        savedAssets_ = engine::Assets::AssetDir();
        savedOverride_ = engine::Assets::OverrideDir();
        engine::Assets::SetRoots(XIAKE_SOURCE_DIR "/assets");
    }
    void TearDown() override {
        engine::Assets::SetRoots(savedAssets_, savedOverride_);
        // emptyDir_ is set only by UseEmptyAssets, so tests that never call it have nothing to
        // delete.
        if (!emptyDir_.empty()) std::filesystem::remove_all(emptyDir_);
        GameTestFixture::TearDown();
    }
    // Resources with no atlas at all.
    void UseEmptyAssets() {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        emptyDir_ = std::filesystem::temp_directory_path() / ("xiake_atlas_" + std::to_string(::getpid()));
        std::filesystem::create_directories(emptyDir_ / "Resources");
        engine::Assets::SetRoots(emptyDir_.string());
    }
    AtlasManager& atlases() { return AtlasManager::Instance(); }

    std::filesystem::path emptyDir_;

  private:
    std::string savedAssets_, savedOverride_;
};

TEST_F(AtlasManagerTest, ShippedAtlasesHoldTheSpritesTheGameAsksFor) {
    atlases().Init();
    // A missing atlas is skipped without a log line, so this count is what reveals one that failed
    // to load.
    EXPECT_EQ(atlases().spriteAtlasDic.size(), 4u);
    struct Case {
        AtlasType type;
        const char* sprite;
    } cases[] = {
        {AtlasType::NeedLoad, "fkdq_hchh_01"}, {AtlasType::NeedLoad, "fkdq_hchh_03"},
        {AtlasType::NeedLoad, "fkdq_fjdq_01"}, {AtlasType::NeedLoad, "fkdq_fjdq_03"},
        {AtlasType::NeedLoad, "fkdq_nusm_01"}, {AtlasType::NeedLoad, "fkdq_nusm_03"},
        {AtlasType::NeedLoad, "afbb_fcgl_09"}, {AtlasType::turn, "icon_hongbao_1"},
        {AtlasType::turn, "icon_hongbao_4"},   {AtlasType::Players, "icon_jian_01"},
        {AtlasType::Players, "icon_lei_50"},   {AtlasType::Players, "icon_fei_25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        // A found sprite comes back as the atlas name, a slash and the sprite name.
        EXPECT_EQ(atlases().GetSprite(c.type, c.sprite), AtlasTypeName(c.type) + "/" + c.sprite);
    }
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(AtlasManagerTest, MissingSpriteIsLoggedAndGivesNothing) {
    atlases().Init();
    EXPECT_EQ(atlases().GetSprite(AtlasType::turn, "icon_hongbao_9"), std::nullopt);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "没有找到这个精灵:icon_hongbao_9"));
    // The sprite is looked for in the atlas asked for only.
    EXPECT_EQ(atlases().GetSprite(AtlasType::Players, "afbb_fcgl_09"), std::nullopt);
}

TEST_F(AtlasManagerTest, MissingAtlasIsSkippedSilentlyAndLoggedOnEveryLookup) {
    UseEmptyAssets();
    atlases().Init();
    EXPECT_TRUE(atlases().spriteAtlasDic.empty());
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_EQ(atlases().GetSprite(AtlasType::NeedLoad, "afbb_fcgl_09"), std::nullopt);
    // Asked twice on purpose: the failure is not remembered, so each lookup adds its own log line.
    EXPECT_EQ(atlases().GetSprite(AtlasType::NeedLoad, "afbb_fcgl_09"), std::nullopt);
    EXPECT_EQ(Log::Count("没有找到这个精灵图集:NeedLoad"), 2u);
}

TEST_F(AtlasManagerTest, LoadAtlasKeepsTheFirstLoadedAtlas) {
    atlases().LoadAtlas(AtlasType::turn);
    // Held by value, because a reference into the map would follow a replaced entry and the
    // comparison could not fail.
    auto first = atlases().spriteAtlasDic.at(AtlasType::turn);
    UseEmptyAssets();  // a second load would find nothing now
    atlases().LoadAtlas(AtlasType::turn);
    EXPECT_EQ(atlases().spriteAtlasDic.at(AtlasType::turn), first);
}

}  // namespace
