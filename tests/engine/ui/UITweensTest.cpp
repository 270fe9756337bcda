/*
 * Runs UI tweens under a real Engine and checks both the values they reach and the way they get
 * there. Each test builds objects, starts tweens through UITweens, steps frames and reads the
 * properties back; nothing moves until RunFrames is called. The frame counts assume 60 frames a
 * second, so 30 frames finish a 0.5 s tween.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITestScene.h"
#include "engine/ui/UITweens.h"

using namespace engine;
using namespace uitest;

TEST(UITweensTest, ShortcutsDriveTheirValuesToTheEnd) {
    Engine engine;
    GameObject* canvas = MakeCanvas();
    Image* img = MakeImage("coin", canvas);
    RectTransform* rt = img->rectTransform();
    auto* group = canvas->AddComponent<CanvasGroup>();
    img->type = Image::Type::Filled;
    GameObject* wheel = GameObject::Create("wheel");

    UITweens::DOAnchorPos(rt, {100, -50}, 0.5f);
    UITweens::DOScale(img->gameObject(), 2, 0.5f);
    UITweens::DOFade(img, 0.25f, 0.5f);
    UITweens::DOFade(group, 0, 0.5f);
    UITweens::DOFillAmount(img, 0.3f, 0.5f);
    // Linear is needed for the exact half-way check below; under the default ease the angle at
    // frame 15 would not be 1935 / 2.
    UITweens::DOLocalRotate(wheel, {0, 0, 1935}, 0.5f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    UITweens::DOLocalMove(wheel, {1, 2, 3}, 0.5f);
    engine.RunFrames(15);
    EXPECT_GT(rt->anchoredPosition.x, 50) << "half way with the default ease (out)";
    // 1935 / 2 = 967.5, and taking off two full turns leaves 247.5.
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 967.5f - 720, 0.5f) << "several turns, linearly";
    engine.RunFrames(15);
    EXPECT_EQ(rt->anchoredPosition, (Vector2{100, -50}));
    EXPECT_EQ(img->gameObject()->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_FLOAT_EQ(img->color.a, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.3f);
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 135, 1e-3) << "1935 read back within a turn";
    EXPECT_EQ(wheel->transform().localPosition(), (Vector3{1, 2, 3}));
}

// Both tweens last 60 frames but only 12 are run, so a count of zero can come only from the
// destroyed object, not from tweens that finished.
TEST(UITweensTest, TweenDiesWithTheComponentItChanges) {
    Engine engine;
    Image* img = MakeImage("flash", MakeCanvas());
    UITweens::DOColor(img, Color::black(), 1);
    UITweens::DOMove(img->gameObject(), {0, 0, 0}, 1);
    EXPECT_TRUE(Tweens::IsTweening(img));
    engine.RunFrames(10);
    Destroy(img->gameObject());
    engine.RunFrames(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// A rotation read back within one turn: a tween to literal angles from a turned object goes from where the
// object points now, so every new target adds its full turns; the shorter way crosses 0 correctly.
TEST(UITweensTest, RotationsStartFromTheAngleReadBackWithinOneTurn) {
    Engine engine;
    GameObject* wheel = GameObject::Create("wheel");
    wheel->transform().SetLocalEulerAngles({0, 0, 1935});
    float lowest = 1e9f, highest = -1e9f;
    float last = 135;
    float travelled = 0;
    UITweens::DOLocalRotate(wheel, {0, 0, 1800 + 90}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // Ten frames more than the 1 s tween needs; after the end each step is 0, which is why the
    // lowest step may equal 0.
    for (int i = 0; i < 70; ++i) {
        engine.RunFrames(1);
        const float z = wheel->transform().localEulerAngles().z;
        float step = z - last;
        // A frame turns 1755 / 60 = 29.25 degrees, so a large negative step can only be a wrap:
        // from 339.75 to 9 gives -330.75, and adding 360 restores 29.25.
        if (step < -180) step += 360;  // crossed 0 going up
        travelled += step;
        last = z;
        lowest = std::min(lowest, step);
        highest = std::max(highest, step);
    }
    EXPECT_NEAR(travelled, 1890 - 135, 0.5f) << "from 135 to 1890: four turns and three quarters";
    EXPECT_GE(lowest, 0) << "always forward";
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 90, 1e-3);

    // With the default rotate mode, 350 to 10 should be 20 degrees forward, not 340 back.
    wheel->transform().SetLocalEulerAngles({0, 0, 350});
    UITweens::DOLocalRotate(wheel, {0, 0, 10}, 0.5f);
    engine.RunFrames(15);
    const float mid = wheel->transform().localEulerAngles().z;
    EXPECT_TRUE(mid > 340 || mid < 11) << mid << ": through 0, not round the back";
    engine.RunFrames(20);
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 10, 1e-3);
}
