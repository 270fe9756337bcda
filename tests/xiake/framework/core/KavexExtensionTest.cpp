/*
 * Checks delayed callbacks by stepping game time: one runs a single time once its delay has
 * passed, and one tied to an owner is dropped when that owner is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/core/KavexExtension.h"

namespace {

class KavexExtensionTest : public GameTestFixture {};

TEST_F(KavexExtensionTest, DelayTimeRunsOnceAfterTheDelayOfGameTime) {
    int runs = 0;
    double at = 0;
    KavexExtension::DelayTime(0.5f, [&] {
        ++runs;
        at = engine::Time::time();
    });
    StepSeconds(0.4);
    EXPECT_EQ(runs, 0);
    StepSeconds(1.0);
    EXPECT_EQ(runs, 1);
    EXPECT_GE(at, 0.5 - 1e-6);
    // The callback can only run on a frame, so it may come up to one frame late.
    EXPECT_LT(at, 0.5 + kFrame + 1e-6);
}

TEST_F(KavexExtensionTest, DelayTimeWithAnOwnerIsDroppedWhenTheOwnerGoes) {
    int runs = 0;
    engine::GameObject* owner = engine::GameObject::Create("owner");
    KavexExtension::DelayTime(
        0.2f, [&] { ++runs; }, owner);
    engine::Destroy(owner);
    StepSeconds(0.5);
    EXPECT_EQ(runs, 0);
}

}  // namespace
