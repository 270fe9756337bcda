/*
 * Drives the camera from the board size to the battle size and back, and checks its size, the
 * battle bars and the background after a set run of frames. The fixture starts a game first, then
 * takes the manager's current camera. StartFight and EndFight begin transitions, so frames must be
 * stepped before a result is read.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "xiake/battle/FightCameraManager.h"
#include "xiake/framework/ui/widgets/CameraAuto.h"

namespace {
using battle_test::BattleFixture;

class FightCameraTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        StartGame();
        cams = FightCameraManager::Instance();
        cam = cams->nowCamera.Get();
        ASSERT_NE(cam, nullptr);
    }
    FightCameraManager* cams = nullptr;
    engine::Camera* cam = nullptr;
};
}  // namespace

TEST_F(FightCameraTest, TheZoomStepsOncePerFrameAndEndsExactlyOnTheBattleSize) {
    EXPECT_FLOAT_EQ(CameraAuto::temp, 1) << "the designed screen ratio";
    EXPECT_FLOAT_EQ(cams->size, 5);
    EXPECT_FLOAT_EQ(cams->fightSize, 6);
    cams->StartFight();
    Step();
    // 2.5 s at 0.02 s a step gives 125 steps of 0.008, so one frame reads 5.008 and 61 frames read
    // 5.488.
    EXPECT_NEAR(cam->orthographicSize, 5 + 1.0 / 125, 1e-5) << "step = (6 - 5) / (2.5 / 0.02)";
    Step(60);
    EXPECT_NEAR(cam->orthographicSize, 5 + 61.0 / 125, 1e-4);
    EXPECT_FALSE(page->fTopBox->activeSelf());
    // 1 + 60 + 70 = 131 frames pass the 125 needed, so the size must rest on 6 without
    // overshooting.
    Step(70);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6);
    EXPECT_TRUE(page->fTopBox->activeSelf()) << "the battle bars show at the end of the zoom";
    EXPECT_TRUE(page->fDiBox->activeSelf());
}

TEST_F(FightCameraTest, AnEarlyEndStopsTheBattleZoomSoTheBarsNeverShowOverTheBoard) {
    cams->StartFight();
    Step(30);
    cams->EndFight();
    Step(200);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
    EXPECT_FALSE(page->fTopBox->activeSelf());
    EXPECT_FALSE(page->fDiBox->activeSelf());
    EXPECT_FLOAT_EQ(cam->gameObject()->transform().position().y, cams->pos.y);
}

TEST_F(FightCameraTest, ATransitionOfNoTimeJumpsToTheTarget) {
    cams->time = 0;
    cams->StartFight();
    Step(2);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6);
}

TEST_F(FightCameraTest, TheBackgroundShiftsOnceARun) {
    BgMoveForCamera* bg = cams->bg.Get();
    ASSERT_NE(bg, nullptr);
    cams->StartFight();
    StepSeconds(2.1);
    const float y = bg->gameObject()->transform().position().y;
    EXPECT_NEAR(y, cams->fightPos.y + cams->fightSize + 1 - bg->h / 2, 1e-4);
    cams->EndFight();
    StepSeconds(3);
    // Moved away by hand, so that a repeated shift would show as a y other than 0.
    bg->gameObject()->transform().SetPosition({0, 0, 0});
    cams->StartFight();
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(bg->gameObject()->transform().position().y, 0) << "a second launch does not move it";
}
