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
    // Half the time with the default ease (out-quad) is three quarters of the way: 1451 degrees, read back
    // within one turn.
    EXPECT_NEAR(Angle(), 1935 * 0.75f - 1440, 30);
    EXPECT_EQ(done, 0);
    StepSeconds(1.02);
    EXPECT_FLOAT_EQ(Angle(), 135) << "1935 degrees";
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
        const float angle = Angle();  // the drawn angle + 1800, read back within one turn
        EXPECT_GE(angle, 0) << seed;
        EXPECT_LT(angle, 360) << seed;
        EXPECT_FLOAT_EQ(angle, std::round(angle)) << seed;
        EXPECT_EQ(sector, int(angle) / 60) << seed;
    }
}

// The wheel keeps its last angle; each spin turns from there to its slot plus five turns, so every spin of a
// session turns more than four full times forward and stops on its slot.
TEST_F(ExtensionStartTurnTest, SpinsInARowFromATurnedWheelEachTurnFullyOntoTheirSlots) {
    float last = Angle();
    for (int slot : {3, 0, 7, 7, 1}) {
        SCOPED_TRACE(slot);
        int done = 0;
        float travelled = 0, backwards = 0;
        Extension::StartTurn(&wheel->transform(), 0, 2, true, slot, [&] { ++done; });
        while (done == 0 && travelled < 4000) {
            Step();
            float step = Angle() - last;
            if (step < -180) step += 360;  // passed 0 going forward
            if (step < 0) backwards += step;
            travelled += step;
            last = Angle();
        }
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(Angle(), float(slot * 45));
        EXPECT_GT(travelled, 1440) << "at least four full turns";
        EXPECT_LE(travelled, 1800 + 360);
        EXPECT_EQ(backwards, 0);
    }
}

}  // namespace
