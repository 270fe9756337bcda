// Euler rotations: the shorter way, or the literal angles beyond 360 degrees.
#include <cmath>

#include "TweenFixture.h"
#include "engine/tween/ValueTween.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

struct RotationCase {
    const char* name;
    float from, to;
    RotateMode mode;
    float midMod360;    // halfway, as an angle in [0, 360)
    float largestStep;  // upper bound of the turn between two frames
};

const RotationCase kRotations[] = {
    {"five turns and a quarter", 0, 1935, RotateMode::FastBeyond360, 247.5f, 33},
    {"the same target the short way", 0, 1935, RotateMode::Fast, 67.5f, 2.5f},
    {"across zero upwards", 350, 10, RotateMode::Fast, 0, 0.4f},
    {"across zero downwards", 10, 350, RotateMode::Fast, 0, 0.4f},
    {"literal the long way round", 350, 10, RotateMode::FastBeyond360, 180, 6},
};

float Mod360(float a) {
    float m = std::fmod(a, 360.f);
    return m < 0 ? m + 360 : m;
}

}  // namespace

TEST_F(TweenTest, RotationsGoTheShortWayOrBeyond360AndEndOnTheGivenAngle) {
    for (const RotationCase& c : kRotations) {
        SCOPED_TRACE(c.name);
        Vector3 euler{0, 0, c.from};
        float largest = 0, last = c.from;
        Tweens::Rotate([&] { return euler; },
                       [&](Vector3 v) {
                           // As an angle: a whole turn more or less is the same look.
                           largest = std::max(largest, std::fabs(tween_math::ShortAngle(v.z - last)));
                           last = v.z;
                           euler = v;
                       },
                       {0, 0, c.to}, 1, c.mode)
            .SetEase(Ease::Linear);
        Frame(30);
        EXPECT_NEAR(Mod360(euler.z), c.midMod360, 1e-2);
        Frame(31);
        EXPECT_EQ(euler.z, c.to);
        EXPECT_LE(largest, c.largestStep);
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, ATurntableSpinEndsOnItsSectorWithTheDefaultEase) {
    // Sector 3 of 45 degrees plus five full turns, over 2 s.
    Vector3 wheel{};
    bool done = false;
    Tweens::Rotate([&] { return wheel; }, [&](Vector3 v) { wheel = v; }, {0, 0, 3 * 45 + 1800}, 2,
                   RotateMode::FastBeyond360)
        .OnComplete([&] { done = true; });
    Frame(60);
    EXPECT_NEAR(wheel.z, 1935 * 0.75f, 0.5f);
    Frame(60);
    EXPECT_TRUE(done);
    EXPECT_EQ(wheel.z, 1935.f);
}

TEST_F(TweenTest, APlainVector3TweenDoesNotWrapAngles) {
    Vector3 v{0, 0, 350};
    Tweens::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3{0, 0, 10}, 1).SetEase(Ease::Linear);
    Frame(30);
    EXPECT_NEAR(v.z, 180, 1e-2);
}
