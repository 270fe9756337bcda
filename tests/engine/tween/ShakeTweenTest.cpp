// Shakes: bounded by their strength, fading, back on the start value, repeatable for a seed.
#include <cmath>

#include "TweenFixture.h"
#include "engine/tween/ShakeTween.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

struct ShakeCase {
    const char* name;
    ShakeOptions options;
};

// Fills the fields by name so that a table row fits on one line. ignoreZ is left off unless a row
// asks for it.
ShakeOptions Options(Vector3 strength, int vibrato, float randomness, bool fadeOut, bool ignoreZ = false) {
    ShakeOptions o;
    o.strength = strength;
    o.vibrato = vibrato;
    o.randomness = randomness;
    o.fadeOut = fadeOut;
    o.ignoreZ = ignoreZ;
    return o;
}

const ShakeCase kShakes[] = {
    {"position, fading", Options({10, 10, 0}, 10, 90, true, true)},
    {"position, not fading", Options({10, 10, 0}, 10, 90, false, true)},
    {"scale breathing of the countdown icon", Options({0.15f, 0.15f, 0.15f}, 2, 20, true)},
};

}  // namespace

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsOnTheStartValue) {
    for (const ShakeCase& c : kShakes) {
        SCOPED_TRACE(c.name);
        const Vector3 start{1, 1, 1};
        Vector3 v = start;
        // Holds the largest offset from the start seen on each axis, gathered from every setter
        // call and not only from the final value.
        Vector3 most{};
        // A shake that never moved would satisfy all the bounds below, so movement is checked
        // separately.
        bool moved = false;
        Tweens::Shake([&] { return v; },
                      [&](Vector3 x) {
                          v = x;
                          const Vector3 d = x - start;
                          most = {std::max(most.x, std::fabs(d.x)), std::max(most.y, std::fabs(d.y)),
                                  std::max(most.z, std::fabs(d.z))};
                          moved = moved || d.magnitude() > 1e-3f;
                      },
                      2, c.options);
        Frame(121);
        EXPECT_TRUE(moved);
        // The comparison is exact: the last step must write the start value itself and not a small
        // remainder of the shake. The start is {1, 1, 1}, so a shake that ended on zero would fail
        // too.
        EXPECT_EQ(v, start);
        EXPECT_LE(most.x, c.options.strength.x + 1e-4f);
        EXPECT_LE(most.y, c.options.strength.y + 1e-4f);
        EXPECT_LE(most.z, c.options.strength.z + 1e-4f);
        if (c.options.ignoreZ) {
            // Exactly zero, without the tolerance used above, as an ignored axis must not be
            // touched at all.
            EXPECT_EQ(most.z, 0.f);
        }
        // The lambdas refer to locals of this iteration, so no tween may be left when they go out
        // of scope.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, AFadingShakeGrowsWeakerTowardsItsEnd) {
    Vector3 v{};
    float early = 0, late = 0;
    int frame = 0;
    ShakeOptions o;
    o.strength = {1, 1, 1};
    Tweens::Shake([&] { return v; },
                  [&](Vector3 x) {
                      v = x;
                      // Counts setter calls, one per frame. Of the 120 frames in 2 s, the first 30
                      // feed the early peak and those after 90 the late one.
                      ++frame;
                      (frame <= 30  ? early
                       : frame > 90 ? late
                                    : v.x) = std::max(frame <= 30 ? early : late, x.magnitude());
                  },
                  2, o)
        .SetEase(Ease::Linear);
    Frame(121);
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(late, early * 0.5f);
}

TEST_F(TweenTest, AnEndlessYoyoShakeIsBackOnItsStartAfterEachLoop) {
    const Vector3 scale{1, 1, 1};
    Vector3 v = scale;
    ShakeOptions o;
    o.strength = {0.15f, 0.15f, 0.15f};
    o.vibrato = 2;
    o.randomness = 20;
    Tween t = Tweens::Shake([&] { return v; }, [&](Vector3 x) { v = x; }, 6, o).SetLoops(-1, LoopType::Yoyo);
    // One loop of 6 s is 360 frames. Frame 540 is the middle of the way back, where the value is
    // off its start, and frame 720 ends that loop on the start again.
    Frame(360);
    EXPECT_EQ(v, scale);
    Frame(180);
    EXPECT_NE(v, scale);
    Frame(180);
    EXPECT_EQ(v, scale);
    EXPECT_TRUE(t.IsActive());
}
