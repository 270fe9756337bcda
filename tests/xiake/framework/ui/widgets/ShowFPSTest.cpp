#include <gtest/gtest.h>

#include "engine/ui/GUI.h"
#include "xiake/GameTestFixture.h"
#include "xiake/framework/ui/widgets/ShowFPS.h"

namespace {

class ShowFPSTest : public GameTestFixture {};

TEST_F(ShowFPSTest, RateIsCountedOverEachIntervalOfRealTime) {
    auto* fps = Spawn<ShowFPS>("fps");
    fps->Update_Interval = 0.51f;  // 31 frames of 1/60 s, clear of rounding at the boundary
    engine().RunFrames(20, kFrame);
    EXPECT_FLOAT_EQ(fps->m_fps, 0) << "no interval has passed yet";
    engine().RunFrames(43, kFrame);  // the second interval is frames 33 to 63
    EXPECT_NEAR(fps->m_fps, 60, 0.01);
    EXPECT_EQ(fps->label.text, "FPS:60.00");
    EXPECT_EQ(fps->label.fontSize, 40);
    EXPECT_EQ(fps->label.color, engine::Color(1, 0, 0, 1));
    // Drawn by the engine's GUI pass, every frame.
    ASSERT_EQ(engine::GUI::Labels().size(), 1u);
    EXPECT_EQ(engine::GUI::Labels()[0].text, "FPS:60.00");
    EXPECT_EQ(engine::GUI::Labels()[0].topLeft, engine::Vector2(0, 0));

    engine().RunFrames(40, 1.0 / 30.0);
    EXPECT_NEAR(fps->m_fps, 30, 0.01);
    EXPECT_EQ(fps->label.text, "FPS:30.00");
}

}  // namespace
