#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/core/Extension.h"

namespace {

class ExtensionStartTurnTest : public GameTestFixture {
  protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        wheel = engine::GameObject::Create("turntable");
    }
    float Angle() const { return wheel->transform().localEulerAngles().z; }
    engine::GameObject* wheel = nullptr;
};

TEST_F(ExtensionStartTurnTest, RangeSpinTurnsFiveTimesOntoTheSlotWithTheDefaultEaseAndCallsBack) {
    int done = 0;
    const int sector = Extension::StartTurn(&wheel->transform(), 0, 2, true, 3, [&] { ++done; });
    EXPECT_EQ(sector, 3);
    StepSeconds(1);
    // Half the time with the default ease (out-quad) is three quarters of the way, beyond 360.
    EXPECT_NEAR(Angle(), 1935 * 0.75f, 30);
    EXPECT_EQ(done, 0);
    StepSeconds(1.02);
    EXPECT_FLOAT_EQ(Angle(), 1935);
    EXPECT_EQ(done, 1);
    StepSeconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(ExtensionStartTurnTest, FreeSpinDrawsAWholeAngleAndReturnsItsSixtyDegreeSector) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::Random::InitState(seed);
        wheel->transform().SetLocalEulerAngles({0, 0, 0});
        const int sector = Extension::StartTurn(&wheel->transform(), 100, 0.5f, false, 7, {});
        StepSeconds(0.6);
        const float angle = Angle() - 1800;
        EXPECT_GE(angle, 0) << seed;
        EXPECT_LT(angle, 360) << seed;
        EXPECT_FLOAT_EQ(angle, std::round(angle)) << seed;
        EXPECT_EQ(sector, int(angle) / 60) << seed;
    }
}

}  // namespace
