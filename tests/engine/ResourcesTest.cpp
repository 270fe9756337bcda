/*
 * Runs templates, sprite looks, atlases and path checks against a small resource tree on disk, and
 * checks the audio record beside them. The asset roots, templates and cached look table are
 * static, so the tests reset what they change. Files are written straight to disk, which shows
 * what is cached and what is read anew.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/SpriteCatalog.h"

using namespace engine;

namespace {
// Gives each test a temporary folder with one atlas, and a live engine for the objects it creates.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("xiake-res-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Resources" / "Atlas");
        std::ofstream(dir / "Resources" / "Atlas" / "red.json")
            << R"({"sprites": ["hb_open", {"name": "hb_close", "w": 200, "h": 120}, 5]})";
        Assets::SetRoots(dir.string());
    }
    void TearDown() override {
        // The roots go back to their usual place first, so that later lookups do not point into
        // the deleted folder.
        Assets::SetRoots("assets");
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    Engine engine;
};
}  // namespace

TEST_F(ResourcesTest, TemplatesBuildUnderTheirParentAndUnknownPathsYieldNothing) {
    int built = 0;
    Resources::RegisterTemplate("Prefabs/UI/hongbao", [&](GameObject* parent) {
        ++built;
        return GameObject::Create("hongbao", parent);
    });
    auto* root = GameObject::Create("root");
    GameObject* coin = Resources::Instantiate("Prefabs/UI/hongbao", root);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->parent(), root);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Resources::Instantiate("Prefabs/UI/none", root), nullptr);
    Resources::RegisterTemplate("Prefabs/Effect/a", [](GameObject* parent) { return parent; });
    // The paths come back sorted: the effect is listed first although it was registered second.
    EXPECT_EQ(Resources::TemplatePaths(),
              (std::vector<std::string>{"Prefabs/Effect/a", "Prefabs/UI/hongbao"}));
    // The first template refers to the local counter, so it must not stay registered after this
    // test returns.
    Resources::ClearTemplates();
}

TEST_F(ResourcesTest, TheLookTableIsReadFromTheAssetsAndABadOneIsLoggedAndReadAsEmpty) {
    EXPECT_EQ(Resources::Looks().size(), 0u) << "no table: every sprite takes the generic look";
    // Written after the first read, whose empty result is kept; the new table shows only after
    // Reset.
    std::ofstream(dir / "Resources" / "SpriteLooks.json") << R"({"looks": {"red/*": {"shape": "envelope"}}})";
    EXPECT_EQ(Resources::Looks().size(), 0u) << "read once";
    Resources::Reset();
    EXPECT_EQ(Resources::Looks().ForSprite("red/hb_open").shape, DrawnLook::Shape::Envelope);

    const auto other = dir / "other";
    std::filesystem::create_directories(other);
    std::ofstream(other / "SpriteLooks.json") << R"({"looks": {"red/*": {"shape": "hexagon"}}})";
    Log::Clear();
    // The second root takes precedence, so its bad table hides the valid one in the first folder
    // instead of falling back to it.
    Assets::SetRoots(dir.string(), other.string());
    EXPECT_EQ(Resources::Looks().size(), 0u) << "new folders are read again; the override wins";
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "SpriteLooks.json is unreadable: red/*: unknown shape"));
    EXPECT_EQ(Log::Count("unreadable"), 1u);
    EXPECT_EQ(Resources::Looks().ForSprite("red/hb_open").shape, DrawnLook::Shape::Plate);
    EXPECT_EQ(Log::Count("unreadable"), 1u) << "logged once";
}

TEST_F(ResourcesTest, AtlasesListTheirSpritesWithSizesForLayout) {
    auto atlas = Resources::LoadAtlas("Atlas/red");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->sprites.size(), 2u) << "the entry that is neither a name nor an object is skipped";
    // The key of a sprite is the atlas name plus the sprite name, without the "Atlas/" folder of
    // the path that was loaded.
    EXPECT_EQ(atlas->GetSprite("hb_close"), std::optional<std::string>("red/hb_close"));
    EXPECT_EQ(atlas->GetSprite("missing"), std::nullopt);
    auto info = SpriteCatalog::Find("red/hb_close");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->size, (Vector2{200, 120}));
    EXPECT_EQ(Resources::LoadAtlas("Atlas/none"), nullptr);
    // With false a missing sprite yields nothing; by default the path itself comes back, so that a
    // placeholder can stand in.
    EXPECT_EQ(Resources::LoadSprite("UI/red/One/x", false), std::nullopt);
    EXPECT_EQ(Resources::LoadSprite("UI/red/One/x"), std::optional<std::string>("UI/red/One/x"))
        << "placeholder";
}

TEST(AudioTest, RecordsWhatPlaysAndKeepsCategoryVolumes) {
    Engine engine;
    Audio::PlayMusic("homeBgm");
    Audio::PlaySound("click", 0.5f);
    Audio::SetCategoryVolume("music", 0);
    ASSERT_EQ(Audio::History().size(), 2u);
    EXPECT_EQ(Audio::History()[1].item, "click");
    EXPECT_EQ(Audio::currentMusic(), "homeBgm");
    EXPECT_EQ(Audio::CategoryVolume("music"), 0);
    // Only music was set to 0, so the sound category still has its starting volume of 100.
    EXPECT_EQ(Audio::CategoryVolume("sound"), 100);
    // The first engine is still alive here: it is the construction of another one that empties the
    // history.
    Engine second;
    EXPECT_TRUE(Audio::History().empty()) << "a new engine starts afresh";
}

TEST_F(ResourcesTest, PathsFromDataStayInsideTheResources) {
    // This file really exists one level above the resources, so finding nothing at "../secret.png"
    // is a refusal and not a missing file.
    std::ofstream(dir / "secret.png") << "\x89PNG outside";
    std::ofstream(dir / "Resources" / "inside.png") << "\x89PNG inside";
    Log::Clear();
    for (const char* path :
         {"../secret.png", "Atlas/../../secret.png", "/etc/passwd", "a\\..\\..\\x", ".."}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Assets::IsConfined(path));
        EXPECT_EQ(Assets::FindResource(path), std::nullopt);
    }
    // Two calls were made for each of the five paths, yet each path is logged once.
    EXPECT_EQ(Log::Count("asset path refused, it leads outside the resources"), 5u);
    EXPECT_EQ(Resources::LoadSprite("../secret", false), std::nullopt);
    EXPECT_TRUE(Assets::IsConfined("Atlas/red.json"));
    // Two dots inside a name are not a step to the parent folder.
    EXPECT_TRUE(Assets::IsConfined("a..b/c"));
    EXPECT_TRUE(Assets::FindResource("inside.png"));
}
