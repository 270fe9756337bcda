/*
 * Runs skeleton components inside a real engine loop and checks how they are built, stepped and
 * torn down. A figure gets its data asset first and is then initialised, which gives it a skeleton
 * and an animation state; after that the frames of the engine advance the state and apply its
 * pose. Several tests rebuild or drop the figure from within its own Complete callback, while the
 * step that raised the callback is still in progress. Time scale is global, so the fixture resets
 * it after each test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SkeletonTestData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/UIMesh.h"

using namespace engine;

namespace {
class SkeletonComponentsTest : public skeleton_test::SkeletonAssets {
  protected:
    // The objects go first, while the asset folder and the data cache they were built from are
    // still there; the base class removes both.
    void TearDown() override {
        engine.DestroyAll();
        Time::SetTimeScale(1);
        SkeletonAssets::TearDown();
    }
    // A figure playing "Attack" once on track 1; its Complete runs `then` on it.
    SkeletonAnimation* AttackingFigure(std::function<void(SkeletonAnimation&)> then) {
        // The listener outlives this call, so it keeps its own copy of the function. It hangs on
        // the state, not on the figure, so a rebuilt figure with a new state no longer has it.
        auto* figure = GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
        figure->skeletonDataAsset = Hero();
        figure->Initialize(true);
        figure->state()->SetAnimation(1, "Attack", false);
        figure->state()->Complete.AddListener([figure, then](TrackEntry&) { then(*figure); });
        return figure;
    }
    Engine engine;
};
}  // namespace

TEST_F(SkeletonComponentsTest, AWorldFigureStepsOnScaledTimeAndAppliesItsPose) {
    auto* figure = GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(figure->valid());
    figure->skeletonDataAsset = Hero();
    // False means no overwrite; a figure that has no skeleton yet is built all the same.
    figure->Initialize(false);
    ASSERT_TRUE(figure->valid());
    EXPECT_EQ(figure->material, figure->skeletonDataAsset->material()) << "draws with the data's material";
    auto stand = figure->state()->SetAnimation(0, "Stand", true);

    engine.RunFrames(30, 1.0 / 60);
    // 30 frames of 1/60 s make 0.5 s, half of the 1 s that Stand lasts.
    EXPECT_NEAR(stand->NormalizedTime(), 0.5f, 1e-3);
    ASSERT_EQ(figure->skeleton()->pose().size(), 1u);
    EXPECT_NEAR(figure->skeleton()->pose()[0].normalizedTime, 0.5f, 1e-3) << "applied every frame";

    Time::SetTimeScale(0);
    engine.RunFrames(30, 1.0 / 60);
    EXPECT_NEAR(stand->NormalizedTime(), 0.5f, 1e-3) << "stands still at time scale 0";
    Time::SetTimeScale(1);
    figure->timeScale = 2;
    // 15 frames at double speed add 0.5 s to the 0.5 s already played, which is exactly the end of
    // the cycle.
    engine.RunFrames(15, 1.0 / 60);
    EXPECT_NEAR(stand->NormalizedTime(), 0.0f, 1e-3) << "wrapped after half a second at double speed";

    figure->gameObject()->SetActive(false);
    engine.RunFrames(10, 1.0 / 60);
    EXPECT_NEAR(stand->NormalizedTime(), 0.0f, 1e-3) << "an inactive figure does not animate";
}

TEST_F(SkeletonComponentsTest, InitialisingRebuildsOnlyWhenAskedAndWithoutDataLeavesNoSkeleton) {
    auto* figure = GameObject::Create("figure")->AddComponent<SkeletonAnimation>();
    figure->skeletonDataAsset = Hero();
    figure->initialSkinName = "gold";
    figure->Initialize(false);
    EXPECT_EQ(figure->skeleton()->skin()->name(), "gold");
    figure->state()->SetAnimation(0, "Run", true);
    // A second call without overwrite must keep the running animation, because callers may use it
    // just to make sure the figure exists.
    figure->Initialize(false);
    EXPECT_NE(figure->state()->GetCurrent(0), nullptr) << "kept without overwrite";

    figure->initialSkinName = "silver";
    figure->Initialize(true);
    EXPECT_EQ(figure->state()->GetCurrent(0), nullptr) << "a new state";
    // The skin name is unknown, so the rebuild goes on with the default skin and logs a warning
    // instead of failing.
    EXPECT_EQ(figure->skeleton()->skin()->name(), "default");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "skin not found: silver in hero"));

    figure->skeletonDataAsset = nullptr;
    figure->Initialize(true);
    EXPECT_FALSE(figure->valid());
    EXPECT_EQ(figure->skeleton(), nullptr);
    EXPECT_EQ(figure->state(), nullptr);
    engine.RunFrames(3, 1.0 / 60);  // stepping a figure without a skeleton is harmless
}

TEST_F(SkeletonComponentsTest, ACompleteCallbackMayRebuildTheFigureItRunsOn) {
    int rebuilt = 0;
    auto* figure = AttackingFigure([&](SkeletonAnimation& f) {
        ++rebuilt;
        f.Initialize(true);
        f.state()->SetAnimation(0, "Stand", true);
    });
    // 40 frames are about 0.67 s: Attack completes at 0.5 s, and Stand has no time to complete as
    // well.
    engine.RunFrames(40, 1.0 / 60);
    EXPECT_EQ(rebuilt, 1);
    ASSERT_TRUE(figure->valid());
    // Track 1 belonged to the replaced state, so nothing of Attack may remain in the new one.
    EXPECT_EQ(figure->state()->GetCurrent(1), nullptr);
    ASSERT_NE(figure->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(figure->state()->GetCurrent(0)->animationName(), "Stand");
}

TEST_F(SkeletonComponentsTest, ACallbackThatDropsTheFigureEndsItsStep) {
    int dropped = 0;
    auto* figure = AttackingFigure([&](SkeletonAnimation& f) {
        ++dropped;
        // This takes away the state whose callback is running, so the rest of the step has to cope
        // with a figure that has neither state nor skeleton.
        f.ClearState();
    });
    engine.RunFrames(40, 1.0 / 60);
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(figure->valid());
    EXPECT_EQ(figure->state(), nullptr);
}

TEST_F(SkeletonComponentsTest, AUiFigureBuildsOnAwakeTakesNoTouchesAndDrawsNoRectangle) {
    auto data = Hero();
    GameObject* go = GameObject::Create("card");
    // The object is inactive while the component is added and given its data; otherwise Awake
    // would come before the data and find nothing to build from.
    go->SetActive(false);
    auto* figure = go->AddComponent<SkeletonGraphic>();
    figure->skeletonDataAsset = data;
    go->SetActive(true);  // Awake
    ASSERT_TRUE(figure->valid());
    EXPECT_FALSE(figure->raycastTarget);
    UIMesh mesh;
    figure->BuildMesh(mesh);
    // The figure adds no triangles to the UI mesh, not even a plain rectangle for its area.
    EXPECT_EQ(mesh.triangleCount(), 0u);

    auto stand = figure->state()->SetAnimation(0, "Stand", true);
    figure->unscaledTime = true;
    Time::SetTimeScale(0);
    // 15 frames make 0.25 s of unscaled time, although scaled time stands still.
    engine.RunFrames(15, 1.0 / 60);
    EXPECT_NEAR(stand->NormalizedTime(), 0.25f, 1e-3) << "unscaled time runs while the game is paused";
    figure->unscaledTime = false;
    // Back on scaled time, which is still stopped, so the progress must not change.
    engine.RunFrames(15, 1.0 / 60);
    EXPECT_NEAR(stand->NormalizedTime(), 0.25f, 1e-3);
    EXPECT_EQ(figure->GetSkeletonDataAsset(), data);
}
