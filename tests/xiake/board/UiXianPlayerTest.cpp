/*
 * Tests the figure on a fighter's card against the shipped assets: which skeleton a config row
 * brings up, what plays on animation track 0, and how a face change alters the skin. The fixture
 * builds one small card by hand, and each behaviour test first calls ChangeSkin with a row, since
 * actions and faces work on the skeleton it loads. A face resource is named by a prefix plus a
 * number one above the face index, so index 2 with "man_" is man_face3. Asset roots and the two
 * resource caches are shared beyond a single test, so the fixture puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Assets.h"
#include "engine/Csv.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "xiake/GameTestFixture.h"
#include "xiake/board/FaceAsset.h"
#include "xiake/board/FaceChange.h"
#include "xiake/board/UiXianPlayer.h"
#include "xiake/framework/config/ArmsConfig.h"

namespace {
using Act = UiXianPlayer::PlayerActType;

// Sets just the column that names the skeleton, so a test can pick a figure, even one that does
// not exist, without reading the fighter table.
ArmsConfig Row(const std::string& asset) {
    ArmsConfig row;
    engine::CsvSetField(row, "XSIconAsset", asset);
    return row;
}

// A card's figure: the UI skeleton and its face changer under the component. Runs on the shipped assets.
class UiXianPlayerTest : public GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // Both roots are read before SetRoots replaces them; TearDown needs the old pair to
        // restore them.
        savedAssets_ = engine::Assets::AssetDir();
        savedOverride_ = engine::Assets::OverrideDir();
        engine::Assets::SetRoots(XIAKE_SOURCE_DIR "/assets");
        // Cleared after the switch of roots, so that nothing loaded under the former roots is
        // served from the cache.
        engine::SkeletonData::ClearCache();
        FaceAsset::ClearCache();

        engine::GameObject* card = engine::GameObject::Create("uiPlayerItem");
        card->AddComponent<engine::RectTransform>();
        // The skeleton sits on a child object of the card. The graphic and the face changer share
        // that child, while UiXianPlayer sits on the card itself and reaches them through the
        // pointers set below.
        engine::GameObject* skeleton = engine::GameObject::Create("UiItem", card);
        skeleton->AddComponent<engine::RectTransform>();
        graphic = skeleton->AddComponent<engine::SkeletonGraphic>();
        change = skeleton->AddComponent<FaceChange>();
        change->templateSkinName = "default";
        player = card->AddComponent<UiXianPlayer>();
        player->UiItem = graphic;
        player->target = change;
        player->facepables = {{UiXianPlayer::FaceType::Man, "face", "default", "face"}};
    }
    void TearDown() override {
        // The caches go before the old roots return; otherwise later tests could be handed data
        // loaded from the shipped assets.
        engine::SkeletonData::ClearCache();
        FaceAsset::ClearCache();
        engine::Assets::SetRoots(savedAssets_, savedOverride_);
        GameTestFixture::TearDown();
    }

    engine::SkeletonGraphic* graphic = nullptr;
    FaceChange* change = nullptr;
    UiXianPlayer* player = nullptr;

  private:
    std::string savedAssets_, savedOverride_;
};
}  // namespace

TEST_F(UiXianPlayerTest, EveryFighterRowHasSkeletonDataWithItsSkinAndActs) {
    const auto text = engine::Assets::ReadResource(std::string(ArmsConfig::SheetName) + ".csv");
    ASSERT_TRUE(text);
    const auto rows = engine::LoadCsv<ArmsConfig>(*text, ArmsConfig::SheetName);
    ASSERT_FALSE(rows.empty());
    const std::pair<const char*, float> acts[] = {
        {"Stand", 1.0f}, {"Run", 0.6f}, {"Attack", 0.5f}, {"Die", 0.8f}};
    // A set, so a skeleton named by several rows is loaded and checked once.
    std::set<std::string> names;
    for (const ArmsConfig& row : rows) names.insert(row.XSIconAsset());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto data = engine::SkeletonData::Load("Animator/" + name);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->name(), name);
        EXPECT_FALSE(data->kind().empty());
        EXPECT_GT(data->level(), 0);
        ASSERT_NE(data->FindSkin("default"), nullptr);
        EXPECT_GT(data->defaultSkin()->size(), 0u);
        EXPECT_GE(data->FindSlotIndex("face"), 0) << "the face hooks need a face slot";
        // The lengths matter to the playback test below: with Stand at 1.0 s, 1.5 s of play ends
        // halfway through the second loop.
        for (const auto& [act, seconds] : acts) {
            const engine::AnimationData* anim = data->FindAnimation(act);
            ASSERT_NE(anim, nullptr) << act;
            EXPECT_FLOAT_EQ(anim->duration, seconds) << act;
        }
    }
    for (const char* prefix : {"man_", "women_"})
        for (int i = 1; i <= 4; ++i) {
            const std::string path = std::string("Animator/data/") + prefix + "face" + std::to_string(i);
            auto asset = FaceAsset::Load(path);
            ASSERT_NE(asset, nullptr) << path;
            EXPECT_EQ(asset->faceType, prefix[0] == 'm' ? MyFace::FaceType::Man : MyFace::FaceType::Women);
            EXPECT_EQ(asset->sprite, path);
        }
    // Failed lookups log a warning, so an empty log shows that every load above found its
    // resource.
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(UiXianPlayerTest, ARowShowsItsSkeletonWithStandLoopingOnTrackZero) {
    player->ChangeSkin(Row("jianxiu_02"));
    ASSERT_TRUE(graphic->valid());
    EXPECT_EQ(graphic->skeletonDataAsset->name(), "jianxiu_02");
    EXPECT_EQ(graphic->skeletonDataAsset->kind(), "jian");
    EXPECT_EQ(graphic->skeletonDataAsset->level(), 2);
    EXPECT_EQ(graphic->skeleton()->skin()->name(), "default");
    EXPECT_EQ(player->skeletonDataAsset, graphic->skeletonDataAsset);
    // Held across the next steps to show that looping keeps the same entry on the track, and that
    // a new row retires it.
    auto stand = graphic->state()->GetCurrent(0);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->animationName(), "Stand");
    EXPECT_TRUE(stand->loop);
    StepSeconds(1.5);
    EXPECT_EQ(graphic->state()->GetCurrent(0), stand);
    EXPECT_NEAR(stand->NormalizedTime(), 0.5f, 0.02f) << "wrapped after one second";

    player->ChangeSkin(Row("leixiu_04"));
    EXPECT_EQ(graphic->skeletonDataAsset->name(), "leixiu_04") << "the new row overwrites the figure";
    EXPECT_FALSE(stand->active());
    EXPECT_NEAR(graphic->state()->GetCurrent(0)->NormalizedTime(), 0, 1e-6) << "standing from the start";
}

TEST_F(UiXianPlayerTest, ARowWithoutSkeletonDataLeavesTheFigureEmpty) {
    // A valid row comes first, so the empty figure checked below must result from the second call
    // clearing it and not from the initial state.
    player->ChangeSkin(Row("jianxiu_01"));
    player->ChangeSkin(Row("nobody_01"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "找不到骨骼数据: Animator/nobody_01"));
    EXPECT_FALSE(graphic->valid());
    EXPECT_EQ(player->skeletonDataAsset, nullptr);
    // An action on an empty figure has to be harmless, both in the call itself and in the frames
    // that follow.
    player->ChangeAction(player->women, Act::Run);
    Step(5);
    EXPECT_FALSE(graphic->valid());
}

TEST_F(UiXianPlayerTest, AnActLoadsItsFaceWithoutEquippingAndLoopsOnTrackZero) {
    player->ChangeSkin(Row("feixiu_01"));
    player->ChangeAction("man_", Act::Attack);
    ASSERT_NE(player->curFaceAsset, nullptr);
    EXPECT_EQ(player->curFaceAsset->sprite, "Animator/data/man_face3") << "Attack uses face index 2";
    EXPECT_EQ(change->equipsSkin, nullptr) << "not equipped";
    auto entry = graphic->state()->GetCurrent(0);
    EXPECT_EQ(entry->animationName(), "Attack");
    EXPECT_TRUE(entry->loop);
    EXPECT_EQ(graphic->state()->GetCurrent(1), nullptr);

    // The men field yields the prefix "men_", and Die has face index 3, hence the lookup of
    // men_face4. The failed lookup drops the Attack face instead of keeping it, yet the animation
    // still changes to Die.
    player->ChangeAction(player->men, Act::Die);
    EXPECT_EQ(player->curFaceAsset, nullptr) << "there are no \"men_\" faces";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "找不到脸部资源: Animator/data/men_face4"));
    EXPECT_EQ(graphic->state()->GetCurrent(0)->animationName(), "Die");
}

TEST_F(UiXianPlayerTest, AFaceSwapOnTheUiFigureEquipsAndRepacks) {
    player->ChangeSkin(Row("jianxiu_05"));
    // Unlike ChangeAction, which just loads a face, this puts it on the skeleton at once through
    // the "Equips" skin.
    player->ChangeFace("man_", UiXianPlayer::FaceSpecies::face1);
    ASSERT_NE(change->equipsSkin, nullptr);
    EXPECT_EQ(graphic->skeleton()->skin()->name(), "Equips");
    const int slot = graphic->skeleton()->FindSlotIndex("face");
    EXPECT_EQ(graphic->skeleton()->slots()[size_t(slot)].attachment->sprite, "Animator/data/man_face1");
    // Done exchanges the skin for a repacked one. The face slot is read again because the
    // attachment has to survive that exchange.
    player->Done();
    EXPECT_EQ(graphic->skeleton()->skin()->name(), "Repacked skin");
    EXPECT_EQ(graphic->skeleton()->slots()[size_t(slot)].attachment->sprite, "Animator/data/man_face1");
    // The result is the zero-based index, so 3 stands for the resource numbered 4.
    EXPECT_EQ(player->GetFaceAsset(Act::Die), 3);
}
