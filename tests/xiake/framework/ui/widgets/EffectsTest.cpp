/*
 * Runs the looping scale, turn and float effects frame by frame and checks the motion each one
 * gives its element's transform. A test builds its elements, sets their fields, calls Wake and
 * then steps game time, reading the transform after each stretch. A turning point may come a frame
 * or two off its nominal moment, so Extreme searches a time window for it instead of reading one
 * instant. The windows follow on from each other, so changing the length of one step shifts the
 * checks after it. The last tests cover what keeps running once an object or just its effect
 * component is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "xiake/framework/ui/widgets/FudongScript.h"
#include "xiake/framework/ui/widgets/FudongScript1.h"
#include "xiake/framework/ui/widgets/HuangdongScript.h"
#include "xiake/framework/ui/widgets/HuxiScript.h"
#include "xiake/framework/ui/widgets/HuxiScript2.h"
#include "xiake/framework/ui/widgets/WidgetTestSupport.h"
#include "xiake/framework/ui/widgets/XuanZhuanScript.h"
#include "xiake/framework/ui/widgets/YaoBaiScript.h"

using namespace widget_test;

namespace {

// Each effect on its own element, stepped by 1/60 s frames. Tween chains leave a frame between links, so
// the checks allow a frame or two of slack.
class EffectsTest : public WidgetFixture {
  protected:
    // The component is added before Wake, so fields a test sets in between are in place when the
    // effect starts.
    template <class T>
    T* Effect(const std::string& name = "fx", Vector2 at = {0, 0}) {
        return ImageRect(name, canvas, at)->template AddComponent<T>();
    }
    static float ScaleX(const engine::Component* c) { return c->gameObject()->transform().localScale().x; }
    static float AngleZ(const engine::Component* c) {
        return c->gameObject()->transform().localEulerAngles().z;
    }
    // Angles read back within one turn, as -180..180: a swing below 0 reads as negative.
    static float SignedAngleZ(const engine::Component* c) {
        // A swing to -10 reads back as 350, which becomes 350 - 360 = -10; +10 stays as it is.
        const float z = AngleZ(c);
        return z > 180 ? z - 360 : z;
    }
    // Steps frame by frame for `seconds` of game time and returns the largest (or smallest) value seen.
    float Extreme(const std::function<float()>& value, double seconds, bool largest) {
        // The window starts at the current time, so back-to-back calls cover adjoining stretches.
        // The value on entry counts too, and the 1e-9 below keeps rounding in the summed frame
        // times from adding one more frame.
        const double end = engine::Time::time() + seconds;
        float best = value();
        while (engine::Time::time() < end - 1e-9) {
            Step();
            best = largest ? std::max(best, value()) : std::min(best, value());
        }
        return best;
    }
};

TEST_F(EffectsTest, HuxiGrowsToItsScaleOverThatManySecondsThenShrinksToOneInOne) {
    auto* fx = Effect<HuxiScript>();
    Wake();
    // Half of the 1.1 s growth. The bounds are wide because only being under way is checked here,
    // not the easing curve.
    StepSeconds(0.55);
    EXPECT_GT(ScaleX(fx), 1.02f);
    EXPECT_LT(ScaleX(fx), 1.1f);
    const auto scale = [&] { return ScaleX(fx); };
    // Covers 0.55 s to 1.15 s, so the peak due at 1.1 s lies inside the window. The next window
    // ends near 2.2 s and takes in the low point due at 2.1 s in the same way.
    EXPECT_NEAR(Extreme(scale, 0.6, true), 1.1f, 1e-5f) << "grown after 1.1 s";
    StepSeconds(0.5);
    EXPECT_LT(ScaleX(fx), 1.09f) << "and at once shrinking";
    EXPECT_NEAR(Extreme(scale, 0.55, false), 1.f, 1e-5f) << "shrunk after 1 s";
    StepSeconds(0.5);
    EXPECT_GT(ScaleX(fx), 1.02f) << "and grows again";
}

TEST_F(EffectsTest, HuxiDisabledMidGrowthFinishesThatTweenAndGoesOnFromThereWhenEnabled) {
    auto* fx = Effect<HuxiScript>();
    Wake();
    StepSeconds(0.5);
    fx->SetEnabled(false);
    // Long enough for the 0.6 s of growth that is left and a whole 1 s shrink after it, so a chain
    // that ran on while disabled would have left 1.1.
    StepSeconds(2.5);
    EXPECT_NEAR(ScaleX(fx), 1.1f, 1e-4f) << "the running growth finished; no shrink was started";
    fx->SetEnabled(true);
    EXPECT_NEAR(Extreme([&] { return ScaleX(fx); }, 1.1, false), 1.f, 1e-5f)
        << "it shrinks once at the large scale";
    StepSeconds(0.6);
    EXPECT_GT(ScaleX(fx), 1.03f) << "and grows once back at 1";
}

TEST_F(EffectsTest, Huxi2BreathesLinearlyBetweenItsScalesAndStopsWhereItIsOnStopRig) {
    auto* fx = Effect<HuxiScript2>();
    fx->s = 1.2f;
    fx->time = 1;
    Wake();
    StepSeconds(0.5);
    EXPECT_NEAR(ScaleX(fx), 1.1f, 0.005f) << "linear: half way after half the time";
    // Runs from 0.5 s to 1.5 s around the peak at 1 s; the next window runs on to 2.5 s around the
    // low point at 2 s.
    EXPECT_NEAR(Extreme([&] { return ScaleX(fx); }, 1.0, true), 1.2f, 1e-4f);
    EXPECT_NEAR(Extreme([&] { return ScaleX(fx); }, 1.0, false), 1.0f, 1e-4f);

    // Now about 2.9 s, some 0.9 of the way through a growth: the scale is near 1.18, which leaves
    // room below 1.2 for the restart to be seen growing.
    StepSeconds(0.4);
    fx->StopRig();
    const float held = ScaleX(fx);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(ScaleX(fx), held);
    fx->StartRig();
    StepSeconds(0.1);
    EXPECT_GT(ScaleX(fx), held) << "starts again with the growth";
    EXPECT_NEAR(Extreme([&] { return ScaleX(fx); }, 1.0, true), 1.2f, 1e-4f);
}

TEST_F(EffectsTest, XuanZhuanTurnsAFull360OnEveryTurnOnGameTime) {
    auto* fx = Effect<XuanZhuanScript>();
    fx->time = 2;
    Wake();
    Step();
    // These are absolute game times, so waiting for the difference to the clock keeps frame
    // rounding from adding up over the turns. At 360 degrees in 2 s one frame is 3 degrees, and
    // the tolerance of 4 allows little more than that.
    for (double at : {1.0, 3.0, 5.0}) {  // half way through the first, second and third turns
        StepSeconds(at - engine::Time::time());
        EXPECT_NEAR(AngleZ(fx), 180, 4) << at;
    }
    // 1.5 s into the third turn, which began at 4 s: three quarters of 360 is 270.
    StepSeconds(5.5 - engine::Time::time());
    EXPECT_NEAR(AngleZ(fx), 270, 4);
    engine::Time::SetTimeScale(2);
    Step(60);  // one second of frames is two of game time: one more full turn
    EXPECT_NEAR(AngleZ(fx), 270, 4);
}

TEST_F(EffectsTest, YaoBaiSwingsBetweenPlusAndMinusTenTheShortWay) {
    auto* fx = Effect<YaoBaiScript>();
    Wake();
    const auto angle = [&] { return SignedAngleZ(fx); };
    EXPECT_NEAR(Extreme(angle, 1.0, true), 10, 1e-4f);
    // Half way through the swing from +10 to -10. Going the long way round would pass through 180
    // and break these bounds.
    StepSeconds(0.5);
    EXPECT_GT(SignedAngleZ(fx), -10);
    EXPECT_LT(SignedAngleZ(fx), 10) << "through 0, not round the back";
    // Only the second half of the swing is left, 0.5 s plus three frames of slack. The later
    // windows hold a full 1 s swing with the same slack.
    EXPECT_NEAR(Extreme(angle, 0.55, false), -10, 1e-4f);
    EXPECT_NEAR(Extreme(angle, 1.05, true), 10, 1e-4f);
    EXPECT_NEAR(Extreme(angle, 1.05, false), -10, 1e-4f);
}

TEST_F(EffectsTest, FudongFloatsUpToItsHeightAndBackToWhereItStarted) {
    auto* local = Effect<FudongScript>("local", {0, 50});
    // num is the height to reach, not a distance to add: from 50 the element rises by 30 to 80.
    // The anchored one below rises by 40 to 90.
    local->num = 80;
    auto* anchored = Effect<FudongScript1>("anchored", {-100, 50});
    anchored->num = 90;
    Wake();
    const auto localY = [&] { return local->gameObject()->transform().localPosition().y; };
    const auto anchoredPos = [&] {
        return anchored->gameObject()->transform().rectTransform()->anchoredPosition;
    };
    const auto anchoredY = [&] { return anchoredPos().y; };
    StepSeconds(0.5);
    // curY holds the height the effect started from and does not follow the motion, which is what
    // lets it come back to 50.
    EXPECT_FLOAT_EQ(local->curY, 50);
    EXPECT_FLOAT_EQ(anchored->curY, 50);
    EXPECT_GT(localY(), 50);
    EXPECT_GT(anchoredY(), 50);
    EXPECT_NEAR(Extreme(localY, 0.55, true), 80, 1e-3f);
    EXPECT_NEAR(Extreme(localY, 1.05, false), 50, 1e-3f);
    EXPECT_NEAR(Extreme(localY, 1.05, true), 80, 1e-3f) << "and again";
    // Both elements wake together and keep the same rhythm. The local checks have used about 3.15
    // s, so the anchored one is at its top here and comes down within this window.
    EXPECT_NEAR(Extreme(anchoredY, 1.05, false), 50, 1e-3f);
    EXPECT_NEAR(Extreme(anchoredY, 1.05, true), 90, 1e-3f);
    EXPECT_FLOAT_EQ(anchoredPos().x, -100);
}

TEST_F(EffectsTest, HuangdongShakesTheScaleAroundOneWithoutEnd) {
    auto* fx = Effect<HuangdongScript>();
    Wake();
    // Both start outside the range the scale can reach, so the first frame replaces them.
    float lo = 2, hi = 0;
    for (int i = 0; i < 60 * 13; ++i) {
        Step();
        lo = std::min(lo, ScaleX(fx));
        hi = std::max(hi, ScaleX(fx));
    }
    EXPECT_LT(lo, 0.999f);
    EXPECT_GT(hi, 1.001f);
    // The shake may stray at most 0.15 from 1 either way, with a little room for float rounding.
    EXPECT_GE(lo, 0.85f - 1e-4f);
    EXPECT_LE(hi, 1.15f + 1e-4f);
    EXPECT_TRUE(engine::Tweens::IsTweening(fx->gameObject())) << "still shaking after two loops";
}

TEST_F(EffectsTest, HuangdongSquashChainRepeatsFromTheStart) {
    auto* fx = Effect<HuangdongScript>();
    Wake();
    Step();  // the shake starts with the first frame
    // The shake writes the same scale as the squash, so it has to be killed first. It stops at
    // some arbitrary scale, hence the reset to 1 before the chain starts.
    engine::Tweens::Kill(fx->gameObject());
    fx->gameObject()->transform().SetLocalScale({1, 1, 1});
    fx->Squash();
    const auto scale = [&] { return fx->gameObject()->transform().localScale(); };
    StepSeconds(1.0);
    EXPECT_NEAR(scale().x, 0.8f, 0.01f);
    EXPECT_NEAR(scale().y, 0.9f, 0.01f);
    StepSeconds(1.0);
    EXPECT_NEAR(scale().x, 0.9f, 0.01f);
    EXPECT_NEAR(scale().y, 0.8f, 0.01f);
    // The way back to 1 takes only half a second, so one round lasts 2.5 s, and a second later the
    // first squash of the next round is complete.
    StepSeconds(0.5);
    EXPECT_NEAR(scale().x, 1.f, 0.01f);
    StepSeconds(1.0);
    EXPECT_NEAR(scale().x, 0.8f, 0.01f);
}

TEST_F(EffectsTest, EffectsEndWithTheirObject) {
    auto* a = Effect<YaoBaiScript>("a");
    auto* b = Effect<HuxiScript2>("b");
    auto* c = Effect<FudongScript1>("c");
    Wake();
    StepSeconds(0.5);
    // Without this the final count of 0 would also pass if no effect had ever started.
    ASSERT_GT(engine::Tweens::ActiveCount(), 0u);
    for (engine::Component* fx : {static_cast<engine::Component*>(a), static_cast<engine::Component*>(b),
                                  static_cast<engine::Component*>(c)})
        engine::Destroy(fx->gameObject());
    // Longer than the links these effects run, so a chain that started another link after its
    // object was gone would show in the count.
    StepSeconds(3);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

TEST_F(EffectsTest, ChainStopsWhenOnlyTheEffectComponentIsDestroyed) {
    auto* fx = Effect<YaoBaiScript>();
    // Kept because fx must not be used once the component is destroyed, while the object itself
    // lives on.
    GameObject* go = fx->gameObject();
    Wake();
    StepSeconds(0.5);
    // The running tween belongs to the object and plays to its end; starting the next swing is up
    // to the component, so the chain breaks there.
    engine::Destroy(fx);
    StepSeconds(1);  // the running swing ends at +10
    EXPECT_NEAR(go->transform().localEulerAngles().z, 10, 0.05f);
    EXPECT_FALSE(engine::Tweens::IsTweening(go)) << "no next swing";
}

}  // namespace
