#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Application.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreenFit.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/ui/UIManager.h"
#include "xiake/framework/ui/widgets/ScreenMatch.h"
#include "xiake/rewards/UIRedPanel.h"
#include "xiake/screens/MainScreenFixture.h"

namespace {

// The main screen of the scene on screens of several shapes: the bottom bar keeps to the bottom of a tall
// screen and the battle's top bar stays right below the top bar, which moves down on such a screen.
struct Screen {
    int w, h;
    bool tall;  // at least twice as tall as wide
};
class TallScreenLayout : public main_test::MainScreenFixture, public ::testing::WithParamInterface<Screen> {
  protected:
    // Bottom and top of an object's rectangle in screen pixels.
    static float Bottom(engine::GameObject* go) { return Corners(go)[0].y; }
    static float Top(engine::GameObject* go) { return Corners(go)[1].y; }
    static std::array<engine::Vector3, 4> Corners(engine::GameObject* go) {
        std::array<engine::Vector3, 4> c{};
        go->GetComponent<engine::RectTransform>()->GetWorldCorners(c.data());
        return c;
    }
};

TEST_P(TallScreenLayout, TheBottomBarKeepsToTheBottomAndTheBattleBarToTheTopBar) {
    const Screen s = GetParam();
    engine::Screen::SetSize(s.w, s.h);
    StartPastGuide();
    // The camera fitted to the screen shows the world larger by the screen's extra height.
    const float extra = engine::Camera::main()->orthographicSize - scene::kDesignCameraSize;
    EXPECT_NEAR(extra,
                scene::kDesignCameraSize * (9.f / 16.f) * float(s.h) / float(s.w) - scene::kDesignCameraSize,
                1e-3);

    engine::GameObject* bars = Bar()->gameObject()->parent();
    engine::GameObject* autoBt = page->autoHeBt->gameObject();
    for (engine::GameObject* go : {bars, autoBt}) {
        SCOPED_TRACE(go->name());
        const ScreenMatch* fit = go->GetComponent<ScreenMatch>();
        ASSERT_NE(fit, nullptr);
        const float y = go->GetComponent<engine::RectTransform>()->anchoredPosition.y;
        if (s.tall)
            EXPECT_NEAR(y, fit->tempy - extra * 100, 1e-3) << "down by the camera's extra height";
        else
            EXPECT_EQ(fit->tempv, engine::Vector2{}) << "not moved";
        EXPECT_GE(Bottom(go), 0) << "on the screen";
    }

    // The battle's top bar shows with the give-up button right below the top bar.
    page->fTopBox->SetActive(true);
    EXPECT_NEAR(Top(page->fTopBox.Get()), Bottom(page->topBox->gameObject()), 1e-2);
    EXPECT_LE(Top(page->topBox->gameObject()), float(s.h));

    // The speed-up button stands on the battle's top bar while a battle runs.
    GameManager::Instance().isFight = true;
    Step();
    engine::GameObject* jia = page->jiaBt->gameObject();
    EXPECT_NEAR((Top(jia) + Bottom(jia)) / 2, (Top(page->fTopBox.Get()) + Bottom(page->fTopBox.Get())) / 2,
                0.5f);
    GameManager::Instance().isFight = false;
}
// The withdraw page's panel is shorter on a tall screen: its header, its host buttons and its first row stay
// inside it.
TEST_P(TallScreenLayout, TheWithdrawPageKeepsItsHeaderButtonsAndRowsInsideItsPanel) {
    const Screen s = GetParam();
    engine::Screen::SetSize(s.w, s.h);
    StartPastGuide();
    UIManager::Show<UIRedPanel>();
    Step();
    UIRedPanel* red = UIManager::GetBase<UIRedPanel>();
    engine::GameObject* panel = red->diBg->gameObject();
    engine::GameObject* list = red->mask.Get();
    for (engine::GameObject* go : {red->closeBtn->gameObject(), panel->FindChild("titleTF"),
                                   red->btnWD->gameObject(), red->yinBt->gameObject(), list}) {
        SCOPED_TRACE(go->name());
        EXPECT_LE(Top(go), Top(panel) + 1e-2);
        EXPECT_GE(Bottom(go), Bottom(panel) - 1e-2);
    }
    EXPECT_GE(Bottom(red->btnWD->gameObject()), Top(list)) << "the header is above the list";
    EXPECT_LE(Top(red->yinBt->gameObject()), Bottom(list)) << "the host buttons are below it";
    ASSERT_GT(red->layout->childCount(), 0u);
    EXPECT_NEAR(Top(red->layout->child(0)), Top(list), 10.f * float(s.w) / 720.f)
        << "the first row at the top";
}
INSTANTIATE_TEST_SUITE_P(MainScreen, TallScreenLayout,
                         ::testing::Values(Screen{720, 1280, false},  // 16:9, the design
                                           Screen{720, 1400, false},  // taller, but below 2
                                           Screen{1080, 2160, true},  // 18:9
                                           Screen{720, 1600, true},   // 20:9
                                           Screen{1080, 2400, true}),
                         [](const ::testing::TestParamInfo<Screen>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
