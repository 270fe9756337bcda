/*
 * Dresses one unit figure through MyFace and reads the outcome from the skeleton, its animation
 * tracks and skins, the two auras and the log. ChangeSkin comes first in the tests that need a
 * skeleton, since acts, facing and faces work on the one it loads. A face swap then goes through
 * the face changer into a separate equipment skin, and Done packs the result into a new skin with
 * its own atlas and material. The fixture points the global asset roots at the project's assets
 * and puts them back afterwards, so these tests do not disturb others in the same run.
 */
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Csv.h"
#include "engine/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/ParticleSystem.h"
#include "xiake/GameTestFixture.h"
#include "xiake/battle/MyFace.h"
#include "xiake/board/FaceAsset.h"
#include "xiake/board/FaceChange.h"
#include "xiake/framework/config/ArmsConfig.h"

namespace {
using Act = MyFace::PlayerActType;

// A unit's look as the unit template builds it: the look object with its auras, and a skeleton object
// carrying the world figure and the face changer. Runs on the shipped assets.
class MyFaceTest : public GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // The current roots must be read before SetRoots replaces them, as TearDown restores them
        // from these copies.
        savedAssets_ = engine::Assets::AssetDir();
        savedOverride_ = engine::Assets::OverrideDir();
        engine::Assets::SetRoots(XIAKE_SOURCE_DIR "/assets");
        // Both caches outlive a test. Emptying them after the roots change keeps data loaded under
        // the earlier roots from being served here.
        engine::SkeletonData::ClearCache();
        FaceAsset::ClearCache();

        engine::GameObject* look = engine::GameObject::Create("PlayItem");
        engine::GameObject* skeleton = engine::GameObject::Create("skeleton", look);
        figure = skeleton->AddComponent<engine::SkeletonAnimation>();
        change = skeleton->AddComponent<FaceChange>();
        change->templateSkinName = "default";
        jian = engine::GameObject::Create("jian", look)->AddComponent<engine::ParticleSystem>();
        lei = engine::GameObject::Create("lei", look)->AddComponent<engine::ParticleSystem>();
        face = look->AddComponent<MyFace>();
        // The component is wired by hand: the face changer and both auras have to be set before
        // the first ChangeSkin, which uses them.
        face->target = change;
        face->jian = jian;
        face->lei = lei;
        face->facepables = {{MyFace::FaceType::Man, "face", "default", "face"},
                            {MyFace::FaceType::Women, "face", "default", "face"}};
    }
    void TearDown() override {
        // The caches are emptied again so that skeletons and faces loaded from these roots do not
        // reach the next test.
        engine::SkeletonData::ClearCache();
        FaceAsset::ClearCache();
        engine::Assets::SetRoots(savedAssets_, savedOverride_);
        GameTestFixture::TearDown();
    }
    // Gives null for a track with nothing on it, so a test asserts the entry before reading it.
    // Standing and running use track 0, attacking track 1 and dying track 2.
    std::shared_ptr<engine::TrackEntry> Track(int i) const { return figure->state()->GetCurrent(i); }
    // Reads the sprite in the slot as it is now, whichever skin supplied it. Call it only with a
    // loaded skeleton that has a slot named "face", because the slot index is used directly.
    std::string FaceShown() const {
        const auto& slot = figure->skeleton()->slots()[size_t(figure->skeleton()->FindSlotIndex("face"))];
        return slot.attachment ? slot.attachment->sprite : "(none)";
    }

    engine::SkeletonAnimation* figure = nullptr;
    FaceChange* change = nullptr;
    engine::ParticleSystem* jian = nullptr;
    engine::ParticleSystem* lei = nullptr;
    MyFace* face = nullptr;

  private:
    std::string savedAssets_, savedOverride_;
};
}  // namespace

TEST_F(MyFaceTest, AUnitShowsItsSkeletonStandingWithTheAuraOfItsKind) {
    const struct {
        const char* type;
        bool sword;
    } cases[] = {{"Car", true}, {"Tank", false}, {"Plane", false}};
    // The same unit goes through all three kinds, so each change must also undo the one before:
    // going from Car to Tank has to stop and hide jian as well as start lei.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        face->ChangeSkin("leixiu_02", c.type);
        ASSERT_TRUE(figure->valid());
        EXPECT_EQ(figure->skeletonDataAsset->name(), "leixiu_02");
        EXPECT_EQ(face->skeletonDataAsset, figure->skeletonDataAsset);
        EXPECT_EQ(face->GetSkeletonDataAsset(), figure->skeletonDataAsset);
        EXPECT_EQ(face->sourceMaterial, figure->material);
        EXPECT_EQ(face->myRender.Get(), figure) << "the units set the sorting layer of this renderer";
        EXPECT_EQ(figure->skeleton()->skin()->name(), "default");
        EXPECT_EQ(jian->isPlaying(), c.sword);
        EXPECT_EQ(jian->gameObject()->activeSelf(), c.sword);
        EXPECT_EQ(lei->isPlaying(), !c.sword);
        EXPECT_EQ(lei->gameObject()->activeSelf(), !c.sword);
    }
    // 2.25 s is two whole passes of a one-second loop and a quarter of the third, hence 0.25. An
    // animation that stopped at its end would not read so.
    StepSeconds(2.25);
    ASSERT_NE(Track(0), nullptr);
    EXPECT_EQ(Track(0)->animationName(), "Stand");
    EXPECT_TRUE(Track(0)->loop);
    EXPECT_NEAR(Track(0)->NormalizedTime(), 0.25f, 0.02f) << "looping";
}

TEST_F(MyFaceTest, ARowShowsItsSkeletonWithoutTouchingTheAuras) {
    face->ChangeSkin("jianxiu_01", "Car");
    ArmsConfig row;
    // Only the asset column of the row is filled, as this overload needs no more than the
    // skeleton's name. With no kind passed, the auras keep what the "Car" call set, although the
    // new figure is of another kind.
    engine::CsvSetField(row, "XSIconAsset", "feixiu_10");
    face->ChangeSkin(row);
    EXPECT_EQ(figure->skeletonDataAsset->name(), "feixiu_10");
    EXPECT_EQ(figure->skeletonDataAsset->kind(), "fei");
    EXPECT_EQ(Track(0)->animationName(), "Stand");
    EXPECT_TRUE(jian->isPlaying());
    EXPECT_FALSE(lei->gameObject()->activeSelf());
}

TEST_F(MyFaceTest, ActsGoOnTheirTracks) {
    face->ChangeSkin("jianxiu_03", "Car");
    face->ChangeAction(face->man, Act::Run);
    EXPECT_EQ(Track(0)->animationName(), "Run");
    EXPECT_TRUE(Track(0)->loop);
    face->ChangeAction(face->man, Act::Die);
    ASSERT_NE(Track(2), nullptr);
    EXPECT_EQ(Track(2)->animationName(), "Die");
    EXPECT_FALSE(Track(2)->loop);
    EXPECT_EQ(Track(0)->animationName(), "Run") << "dying leaves track 0 alone";

    // Tracks 0 and 2 are both occupied at this point, so the null checks below prove that the
    // attack removed them and did not merely play over them.
    face->ChangeAction(face->women, Act::Attack);
    EXPECT_EQ(Track(0), nullptr) << "attacking clears every track";
    EXPECT_EQ(Track(2), nullptr);
    ASSERT_NE(Track(1), nullptr);
    EXPECT_EQ(Track(1)->animationName(), "Attack");
    EXPECT_FALSE(Track(1)->loop);
    // The finished entry stays current on its track, so Track(1) can still be read after its end
    // and the last attack pose remains applied.
    StepSeconds(0.55);
    EXPECT_TRUE(Track(1)->IsComplete()) << "played once (0.5 s), held at its end";
    ASSERT_FALSE(figure->skeleton()->pose().empty());
    EXPECT_EQ(figure->skeleton()->pose().back().animation, "Attack");

    face->ChangeAction(face->man, Act::Stand);
    EXPECT_EQ(Track(0)->animationName(), "Stand");
    // Run and Attack were both played above, so their silence comes from the flag being off and
    // not from a lack of acts.
    EXPECT_FALSE(engine::Log::Contains("走")) << "quiet without showLog";
    face->showLog = true;
    face->ChangeAction(face->man, Act::Run);
    face->ChangeAction(face->man, Act::Attack);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "走"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "攻击"));
}

TEST_F(MyFaceTest, FacingSetsTheSkeletonsHorizontalScale) {
    face->ChangeSkin("jianxiu_01", "Car");
    // Facing is a mirror on x alone: false gives -1, true gives 1, and scaleY must stay 1 or the
    // figure would be turned upside down.
    face->ChangeLook(false);
    EXPECT_EQ(figure->skeleton()->scaleX, -1);
    EXPECT_EQ(figure->skeleton()->scaleY, 1);
    face->ChangeLook(true);
    EXPECT_EQ(figure->skeleton()->scaleX, 1);
}

TEST_F(MyFaceTest, ANameWithoutSkeletonDataLeavesTheUnitWithoutASkeleton) {
    face->ChangeSkin("jianxiu_01", "Car");
    // The aura follows the kind and not the skeleton, so lei still starts for "Tank" when the name
    // cannot be loaded.
    face->ChangeSkin("nobody_01", "Tank");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "找不到骨骼数据: Animator/nobody_01"));
    EXPECT_FALSE(figure->valid()) << "the previous skeleton is gone too";
    EXPECT_EQ(face->skeletonDataAsset, nullptr);
    EXPECT_TRUE(lei->isPlaying());
    // Each of these calls normally reaches into the skeleton. Without one they must return
    // quietly, and the following frames must not bring the old figure back.
    face->ChangeAction(face->man, Act::Attack);
    face->ChangeLook(false);
    face->ChangeFace(face->man, MyFace::FaceSpecies::face2);
    face->Done();
    Step(10);
    EXPECT_FALSE(figure->valid());
}

TEST_F(MyFaceTest, AFaceSwapGoesIntoEquipsAndDoneRepacksIt) {
    face->ChangeSkin("jianxiu_01", "Car");
    face->ChangeAction(face->man, Act::Run);
    StepSeconds(0.3);
    face->ChangeFace(face->man, MyFace::FaceSpecies::face2);

    ASSERT_NE(face->curFaceAsset, nullptr);
    // The path is the prefix held in man followed by the name of the species: "man_" and "face2"
    // give man_face2.
    EXPECT_EQ(face->curFaceAsset->sprite, "Animator/data/man_face2");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "换脸: Animator/data/man_face2"));
    ASSERT_NE(change->equipsSkin, nullptr);
    EXPECT_EQ(change->equipsSkin->name(), "Equips");
    EXPECT_EQ(figure->skeleton()->skin(), change->equipsSkin);
    const int slot = face->skeletonDataAsset->FindSlotIndex("face");
    const engine::Attachment* equipped = change->equipsSkin->GetAttachment(slot, "face");
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(equipped->sprite, "Animator/data/man_face2");
    EXPECT_TRUE(equipped->premultipliedAlpha);
    EXPECT_EQ(equipped->material, face->sourceMaterial);
    // Equal sizes mean that the new face took the place of the template's entry for the same slot
    // and name. An added entry would make the skin one larger.
    EXPECT_EQ(change->equipsSkin->size(), face->skeletonDataAsset->defaultSkin()->size())
        << "filled from the template skin, the face replaced";
    EXPECT_EQ(FaceShown(), "Animator/data/man_face2");
    EXPECT_EQ(Track(0)->animationName(), "Run") << "the animation goes on after the refresh";
    ASSERT_FALSE(figure->skeleton()->pose().empty());
    EXPECT_EQ(figure->skeleton()->pose()[0].animation, "Run");

    // Three swaps have now used two assets, man_face2 twice and women_face4 once, so the repeated
    // one must come from the cache and the count is 2.
    face->ChangeFace(face->man, MyFace::FaceSpecies::face2);
    face->ChangeFace(face->women, MyFace::FaceSpecies::face4);
    EXPECT_EQ(face->cachedAttachments.size(), 2u) << "one clone per face asset";
    EXPECT_EQ(FaceShown(), "Animator/data/women_face4");

    // After the repack the attachment keeps its sprite name but belongs to the new atlas, so the
    // face shown is unchanged while the atlas name differs.
    face->Done();
    ASSERT_NE(figure->skeleton()->skin(), nullptr);
    EXPECT_EQ(figure->skeleton()->skin()->name(), "Repacked skin");
    EXPECT_EQ(FaceShown(), "Animator/data/women_face4");
    EXPECT_EQ(figure->skeleton()->slots()[size_t(slot)].attachment->atlas, "Repacked skin");
    ASSERT_NE(change->runtimeAtlas, nullptr);
    EXPECT_EQ(change->runtimeAtlas->name, "Repacked skin");
    EXPECT_EQ(change->runtimeAtlas->settings.maxAtlasSize, 1024);
    ASSERT_NE(change->runtimeMaterial, nullptr);
    EXPECT_EQ(change->runtimeMaterial->shader, face->skeletonDataAsset->material()->shader);
    ASSERT_NE(change->collectedSkin, nullptr);
    EXPECT_EQ(change->collectedSkin->name(), "Collected skin");
    // The collecting skin is a reused work area: entries left in it would be mixed into the next
    // repack.
    EXPECT_EQ(change->collectedSkin->size(), 0u) << "emptied after the repack";
}

TEST_F(MyFaceTest, FaceSwapsThatCannotBeDoneAreLoggedAndChangeNothing) {
    face->ChangeSkin("jianxiu_01", "Car");
    face->facepables.pop_back();  // no hook for women
    face->ChangeFace(face->women, MyFace::FaceSpecies::face1);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "没有这种脸型的挂点: 1"));
    EXPECT_EQ(change->equipsSkin, nullptr);

    // This prefix gets past the hook lookup with Man's hook alone left, and fails one stage later,
    // when no face asset has the name built from it.
    face->ChangeFace("men_", MyFace::FaceSpecies::face1);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "找不到脸部资源: Animator/data/men_face1"));

    // Here the hook and the asset are both found and the slot is not. The equipment skin must
    // still be null afterwards, so a failed swap does not even create it.
    face->facepables[0].slot = "tail";
    face->ChangeFace(face->man, MyFace::FaceSpecies::face1);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "找不到插槽: tail"));
    EXPECT_EQ(change->equipsSkin, nullptr);

    face->Done();  // nothing equipped: the default skin alone is repacked
    EXPECT_EQ(figure->skeleton()->skin()->name(), "Repacked skin");
    // The skeleton's own face is shown, so none of the three failed swaps left anything behind for
    // the repack to pick up.
    EXPECT_EQ(FaceShown(), "Animator/jianxiu/face");
}

// The index depends on the act alone and needs no skeleton, which is why ChangeSkin is not called
// here.
TEST_F(MyFaceTest, FaceIndexFollowsTheAct) {
    EXPECT_EQ(face->GetFaceAsset(Act::Stand), 0);
    EXPECT_EQ(face->GetFaceAsset(Act::Run), 1);
    EXPECT_EQ(face->GetFaceAsset(Act::Attack), 2);
    EXPECT_EQ(face->GetFaceAsset(Act::Die), 3);
}
